import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import "qrc:/style"

// The main window at the smallest size it allows: every action of the
// screens stays inside the window, or comes into it by scrolling.
TestCase {
    id: test
    name: "MinimumSize"
    when: windowShown

    MainWindowFixture {
        id: fixture
    }

    property var window: null

    function initTestCase() {
        fixture.use_later_run_settings()
        var error = fixture.load()
        verify(error === "", error)
        window = fixture.window
        // Not maximised: the size asked for, as a user drags the window to.
        window.visibility = Window.Windowed
        window.width = Style.dimen.minimumWindowWidth
        window.height = Style.dimen.minimumWindowHeight
        tryCompare(window, "width", 850)
        tryCompare(window, "height", 500)
    }

    function cleanup() {
        fixture.set_run_vyk_state(RUN_VYK_STATE.DISCOVERY)
        fixture.set_state(APP_STATE.LAUNCH)
    }

    function page() {
        const loaders = ["launch_loader", "run_vyk_loader"]
        for (var i = 0; i < loaders.length; ++i) {
            const loader = findChild(window.contentItem, loaders[i])
            if (loader && loader.item)
                return loader.item
        }
        return null
    }

    function scroller_of(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentHeight !== undefined && p.interactive !== undefined)
                return p
        }
        return null
    }

    // Whether `item` draws something itself: a filled rectangle, a text or a
    // picture (empty loaders and layout items are see-through).
    function paints(item) {
        if (item.radius !== undefined && item.border !== undefined)
            return item.color.a > 0
        if (item.text !== undefined && item.font !== undefined)
            return item.text !== ""
        if (item.sourceSize !== undefined && item.status !== undefined)
            return item.status === Image.Ready
        return false
    }

    // The topmost drawn item at (x, y) of `item`, or null.
    function hit(item, x, y) {
        var kids = []
        for (var i = 0; i < item.children.length; ++i)
            kids.push({item: item.children[i], order: i})
        kids.sort(function(a, b) { return (b.item.z - a.item.z) || (b.order - a.order) })
        for (i = 0; i < kids.length; ++i) {
            const kid = kids[i].item
            if (!kid.visible || kid.opacity === 0)
                continue
            const at = item.mapToItem(kid, x, y)
            if (kid.clip && (at.x < 0 || at.y < 0 || at.x >= kid.width || at.y >= kid.height))
                continue
            const found = hit(kid, at.x, at.y)
            if (found)
                return found
        }
        return (x >= 0 && y >= 0 && x < item.width && y < item.height && paints(item)) ? item : null
    }

    function within(item, ancestor) {
        for (var p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // Whether `item` shows whole: inside every clipping item above it and
    // inside the window's content, with nothing drawn over its corners.
    function shown_whole(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip && p !== window.contentItem)
                continue
            const at = item.mapToItem(p, 0, 0)
            if (at.x < -0.5 || at.y < -0.5 || at.x + item.width > p.width + 0.5 || at.y + item.height > p.height + 0.5)
                return false
            if (p === window.contentItem)
                break
        }
        const corners = [[2, 2], [item.width - 2, 2], [2, item.height - 2], [item.width - 2, item.height - 2]]
        for (var i = 0; i < corners.length; ++i) {
            const at = item.mapToItem(window.contentItem, corners[i][0], corners[i][1])
            const top = hit(window.contentItem, at.x, at.y)
            if (!top || !within(top, item))
                return false
        }
        return true
    }

    // As a user would: the item is in view, or its column scrolls (no
    // further than its content goes) until it is.
    function verify_reachable(item, what) {
        verify(item, what)
        verify(item.visible, what + " is shown")
        if (!shown_whole(item)) {
            const scroller = scroller_of(item)
            verify(scroller, what + " is cut off and nothing scrolls to it")
            const top = item.mapToItem(scroller.contentItem, 0, 0).y
            const most = Math.max(0, scroller.contentHeight - scroller.height)
            scroller.contentY = Math.max(0, Math.min(top + item.height - scroller.height, most))
            verify(shown_whole(item), what + " stays out of reach at the end of the scroll")
            scroller.contentY = 0
        }
    }

    function test_the_launch_screen_keeps_every_action_and_the_recent_files() {
        tryVerify(function() { const p = page(); return p && findChild(p, "start") !== null })
        const launch = page()
        const names = ["start", "open", "tool_0", "tool_1", "tool_2", "tool_3"]
        for (var i = 0; i < names.length; ++i)
            verify_reachable(findChild(launch, names[i]), names[i])
        const recent = findChild(launch, "recent_frame")
        verify(recent.height >= 2 * 50, "the recent files keep room for two rows: " + recent.height)
        verify_reachable(recent, "the recent files")
    }

    function test_the_review_column_keeps_its_four_actions() {
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.REVIEW)
        tryVerify(function() { const p = page(); return p && findChild(p, "phaseAdjust") !== null })
        const review = page()
        const names = ["upload", "curveViewer", "exportPdf", "phaseAdjust"]
        for (var i = 0; i < names.length; ++i)
            verify_reachable(findChild(review, names[i]), names[i])
    }

    // Tab reaches a button below the fold: the column scrolls it into view.
    function test_the_focus_brings_a_hidden_action_into_view() {
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.REVIEW)
        tryVerify(function() { const p = page(); return p && findChild(p, "phaseAdjust") !== null })
        const button = findChild(page(), "phaseAdjust")
        // Laid out, it starts below the fold.
        tryVerify(function() { return !shown_whole(button) }, 2000, "the last action starts out of view")
        button.forceActiveFocus()
        tryVerify(function() { return shown_whole(button) }, 2000, "the focused button is in view")
    }
}
