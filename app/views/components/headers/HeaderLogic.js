.pragma library

// The values of the back end's APP_STATE and RUN_VYK_STATE that the headers
// compare against.
var LAUNCH = 1
var QUICK_MEASURE = 2
var RUN_VYK = 3
var RESET_EQUALIZATION = 4

var DISCOVERY = 0
var RECONNECTING_TO = 1
var CONNECTING = 2
var CALCULATING = 3
var REVIEW = 14

// How a numbered or pill element is drawn.
function elementState(element) {
    if (!element)
        return "unavailable"
    if (element.active)
        return "active"
    return element.completed ? "completed" : "unavailable"
}

// Arrows show "active" only for a step that may also be clicked.
function arrowState(element) {
    if (!element || !element.completed)
        return "unavailable"
    return element.active ? "active" : "completed"
}

// The help button is useless where the screen has nothing to explain yet.
function helpVisible(appState, runVykState, quickMeasureState, resetEqualizationState) {
    if (appState === LAUNCH)
        return false
    if (appState === RUN_VYK && (runVykState === DISCOVERY || runVykState === RECONNECTING_TO))
        return false
    if (appState === QUICK_MEASURE && quickMeasureState === DISCOVERY)
        return false
    if (appState === RESET_EQUALIZATION && resetEqualizationState === DISCOVERY)
        return false
    return true
}

function showAdvanced(wizardMode, appState, runVykState) {
    return !wizardMode && appState === RUN_VYK && runVykState !== DISCOVERY && runVykState !== RECONNECTING_TO
}

function pillWidth(rowWidth, count, spacing) {
    if (count <= 1)
        return rowWidth
    return rowWidth / count - spacing / (count - 1) - 5
}

function activatedByKey(key) {
    return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter
}
