#pragma once

#include <cstdint>

#include <QObject>

// Each enumeration sits alone in a gadget named after it, so that QML can reach
// it under the enumeration's own name and the meta-object lists its keys in
// declaration order. The values travel to QML as plain integers and screens are
// looked up by them: never renumber or reorder an enumerator.
//
// The tool sub-states list START last: it shares 0 with DISCOVERY, and a
// value-to-key lookup of 0 must still read "DISCOVERY".

class APP_STATE_WRAPPER {
    Q_GADGET
public:
    enum class APP_STATE : std::int32_t {
        APP_MODE_SELECTION = 0,
        LAUNCH = 1,
        QUICK_MEASURE = 2,
        RUN_VYK = 3,
        RESET_EQUALIZATION = 4,
        DEVELOPER = 5,
        FIRMWARE_UPDATE = 6,
        PAIRING_TOOL = 7,
        DATA_TERMINAL = 8,
        CLOSING = 9,
        INVALID = 10,
    };
    Q_ENUM(APP_STATE)
};

// The states that are no step of the wizard proper come first, so that
// "at least CONFIGURATION" means "inside the wizard".
class RUN_VYK_STATE_WRAPPER {
    Q_GADGET
public:
    enum class RUN_VYK_STATE : std::int32_t {
        DISCOVERY = 0,
        RECONNECTING_TO = 1,
        CONNECTING = 2,
        CALCULATING = 3,
        OPENING_FILE = 4,
        UPLOAD = 5,
        CONFIGURATION = 6,
        MICROPHONE_SELECTION = 7,
        MEASUREMENT = 8,
        MEASUREMENT_REVIEW = 9,
        SPEAKER_PROFILES = 10,
        SPEAKER_ENABLES = 11,
        LEVELS = 12,
        TARGETS = 13,
        REVIEW = 14,
        PHASE_ADJUST = 15,
    };
    Q_ENUM(RUN_VYK_STATE)
};

class QUICK_MEASURE_STATE_WRAPPER {
    Q_GADGET
public:
    enum class QUICK_MEASURE_STATE : std::int32_t {
        DISCOVERY = 0,
        CONNECTING = 1,
        MICROPHONE_SELECTION = 2,
        QUICK_MEASURE = 3,
        START = 0,
    };
    Q_ENUM(QUICK_MEASURE_STATE)
};

class RESET_EQUALIZATION_STATE_WRAPPER {
    Q_GADGET
public:
    enum class RESET_EQUALIZATION_STATE : std::int32_t {
        DISCOVERY = 0,
        CONNECTING = 1,
        RESET_EQUALIZATION = 2,
        START = 0,
    };
    Q_ENUM(RESET_EQUALIZATION_STATE)
};

class FIRMWARE_UPDATE_STATE_WRAPPER {
    Q_GADGET
public:
    enum class FIRMWARE_UPDATE_STATE : std::int32_t {
        DISCOVERY = 0,
        CONNECTING = 1,
        FIRMWARE_UPDATE = 2,
        START = 0,
    };
    Q_ENUM(FIRMWARE_UPDATE_STATE)
};

class PAIRING_TOOL_STATE_WRAPPER {
    Q_GADGET
public:
    enum class PAIRING_TOOL_STATE : std::int32_t {
        DISCOVERY = 0,
        CONNECTING = 1,
        PAIRING_TOOL = 2,
        START = 0,
    };
    Q_ENUM(PAIRING_TOOL_STATE)
};

class DATA_TERMINAL_STATE_WRAPPER {
    Q_GADGET
public:
    enum class DATA_TERMINAL_STATE : std::int32_t {
        DISCOVERY = 0,
        CONNECTING = 1,
        DATA_TERMINAL = 2,
        START = 0,
    };
    Q_ENUM(DATA_TERMINAL_STATE)
};

// The kind of one settings row; the generic row document picks its component by it.
class PI_TYPE_WRAPPER {
    Q_GADGET
public:
    enum class PI_TYPE : std::int32_t {
        STATIC_TEXT = 0,
        TEXT_BOX_RO = 1,
        BOOL_TYPE = 2,
        PILL_TYPE = 3,
        TEXT_BOX = 4,
        SLIDER = 5,
        STRING_LIST_SELECTOR = 6,
        STRING_LIST_SLIDER = 7,
    };
    Q_ENUM(PI_TYPE)
};

// Numbered as the device profiles number brands; ALL is "no filter".
class BRAND_WRAPPER {
    Q_GADGET
public:
    enum class BRAND : std::int32_t {
        ALL = 0,
        PELLORWINDE = 1,
        STRANDEL = 2,
        VELQOR = 3,
    };
    Q_ENUM(BRAND)
};

// The library's vyk::SPEAKER_ID under a name QML can reach; qml_enums.cpp
// keeps the two in step.
class SPEAKER_ID_WRAPPER {
    Q_GADGET
public:
    enum class SPEAKER_ID : std::int32_t {
        NONE = 0,
        CENTER = 1,
        SUBWOOFER_LEFT = 2,
        SUBWOOFER_RIGHT = 3,
        FRONT_LEFT = 4,
        FRONT_RIGHT = 5,
        SURROUND_LEFT = 6,
        SURROUND_RIGHT = 7,
        SURROUND_LEFT_SHIFTED = 8,
        SURROUND_RIGHT_SHIFTED = 9,
        BACK_LEFT = 10,
        BACK_RIGHT = 11,
        HEIGHT_FRONT_LEFT = 12,
        HEIGHT_FRONT_RIGHT = 13,
        HEIGHT_SURROUND_LEFT = 14,
        HEIGHT_SURROUND_RIGHT = 15,
        HEIGHT_SURROUND_LEFT_SHIFTED = 16,
        HEIGHT_SURROUND_RIGHT_SHIFTED = 17,
        HEIGHT_BACK_LEFT = 18,
        HEIGHT_BACK_RIGHT = 19,
        CEILING_FRONT_LEFT = 20,
        CEILING_FRONT_RIGHT = 21,
        CEILING_SURROUND_LEFT = 22,
        CEILING_SURROUND_RIGHT = 23,
        CEILING_BACK_LEFT = 24,
        CEILING_BACK_RIGHT = 25,
        WALL_FRONT_LEFT = 26,
        WALL_FRONT_RIGHT = 27,
        WALL_BACK_LEFT = 28,
        WALL_BACK_RIGHT = 29,
        FRONT_WIDE_LEFT = 30,
        FRONT_WIDE_RIGHT = 31,
        SUBWOOFER_BACK_LEFT = 32,
        SUBWOOFER_BACK_RIGHT = 33,
    };
    Q_ENUM(SPEAKER_ID)
};

// The library's vyk::region_of_room; published, though no document reads it yet.
class REGION_OF_ROOM_WRAPPER {
    Q_GADGET
public:
    enum class REGION_OF_ROOM : std::int32_t {
        AUDIO_DEVICE = 0,
        FRONT = 1,
        CEILING = 2,
        BACK_LEFT = 3,
        BACK_RIGHT = 4,
        INVALID = 5,
    };
    Q_ENUM(REGION_OF_ROOM)
};

// Published for completeness; no document reads it yet.
class MICROPHONE_TYPE_WRAPPER {
    Q_GADGET
public:
    enum class MICROPHONE_TYPE : std::int32_t {
        NONE = 0,
        UNIVERSAL = 1,
        FACTORY_CALIBRATED = 2,
    };
    Q_ENUM(MICROPHONE_TYPE)
};
