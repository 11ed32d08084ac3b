#pragma once

// The model code of every supported product: the registry key of its device
// profile, what a device announces (over the network, in a USB catalog row, in
// a HID reply) and what the demo devices report. The USB catalog, the demo
// devices and the device families all take their codes from here, so a found
// device always resolves to the profile of its family.

namespace vyk::model_codes {

// Powered subwoofers
inline constexpr const char* dq8 = "DQ8";
inline constexpr const char* dq10 = "DQ10";
inline constexpr const char* dq12 = "DQ12";
inline constexpr const char* dq15 = "DQ15";
inline constexpr const char* dq18 = "DQ18";
inline constexpr const char* dq10x = "DQ10X";
inline constexpr const char* dq12x = "DQ12X";
inline constexpr const char* dq15x = "DQ15X";
inline constexpr const char* pws10 = "PWS10";
inline constexpr const char* pws12 = "PWS12";
inline constexpr const char* pws15 = "PWS15";
inline constexpr const char* pws18 = "PWS18";
inline constexpr const char* pws10r = "PWS10R";
inline constexpr const char* pws12r = "PWS12R";
inline constexpr const char* pws15r = "PWS15R";
inline constexpr const char* pws18r = "PWS18R";
inline constexpr const char* dq12r = "DQ12R";
inline constexpr const char* dq15r = "DQ15R";
inline constexpr const char* pwsdev1 = "PWSDEV1";
inline constexpr const char* pwsdev2 = "PWSDEV2";
inline constexpr const char* pwsdev3 = "PWSDEV3";
inline constexpr const char* pwsdev4 = "PWSDEV4";
inline constexpr const char* dqdev1 = "DQDEV1";
inline constexpr const char* dqdev2 = "DQDEV2";
inline constexpr const char* dqdev3 = "DQDEV3";
inline constexpr const char* dqdev4 = "DQDEV4";

// Wireless speakers
inline constexpr const char* hx_aria = "Hx Aria";
inline constexpr const char* hx_aria_mini = "Hx Aria Mini";
inline constexpr const char* hx_amp = "Hx Amp";
inline constexpr const char* hx_link = "Hx Link";
inline constexpr const char* pwhx01 = "PWHX01";
inline constexpr const char* pwha01 = "PWHA01";
inline constexpr const char* pwhl01 = "PWHL01";
inline constexpr const char* hx_tower = "Hx Tower";

// Electrostatic speakers
inline constexpr const char* esl9 = "ESL9";
inline constexpr const char* esl9x2 = "ESL9x2";
inline constexpr const char* esl11 = "ESL11";
inline constexpr const char* esl11x2 = "ESL11x2";
inline constexpr const char* esl13 = "ESL13";
inline constexpr const char* esl13x2 = "ESL13x2";
inline constexpr const char* esl15 = "ESL15";
inline constexpr const char* esl15x2 = "ESL15x2";

// Speaker pair
inline constexpr const char* kls90t = "KLS90T";

// Firmware-only amplifiers
inline constexpr const char* vqa200 = "VQA200";
inline constexpr const char* pwa200 = "PWA200";

// Multi-zone amplifiers
inline constexpr const char* rzn4 = "RZN4";
inline constexpr const char* rzn8 = "RZN8";
inline constexpr const char* pwz4 = "PWZ4";
inline constexpr const char* pwz8 = "PWZ8";

// Stereo preamplifier and amplifier
inline constexpr const char* venpre01 = "VENPRE01";
inline constexpr const char* venint01 = "VENINT01";

// Older USB subwoofers
inline constexpr const char* usb8 = "USB8";
inline constexpr const char* usb8a = "USB8A";
inline constexpr const char* usb8b = "USB8B";
inline constexpr const char* usb8c = "USB8C";
inline constexpr const char* usb8d = "USB8D";
inline constexpr const char* usb8e = "USB8E";
inline constexpr const char* usb10 = "USB10";
inline constexpr const char* usb10a = "USB10A";
inline constexpr const char* usb10b = "USB10B";
inline constexpr const char* usb10c = "USB10C";
inline constexpr const char* usb10d = "USB10D";
inline constexpr const char* usb10e = "USB10E";
inline constexpr const char* usb12 = "USB12";
inline constexpr const char* usb12a = "USB12A";
inline constexpr const char* usb12b = "USB12B";
inline constexpr const char* usb12c = "USB12C";
inline constexpr const char* usb12d = "USB12D";
inline constexpr const char* usb12e = "USB12E";
inline constexpr const char* usb15 = "USB15";
inline constexpr const char* usb15a = "USB15A";
inline constexpr const char* usb15b = "USB15B";
inline constexpr const char* pwusb12 = "PWUSB12";

// HID subwoofers (they answer their code to the model-code query)
inline constexpr const char* ptq10 = "PTQ10";
inline constexpr const char* ptq12 = "PTQ12";

// Network receivers, the processor, the sound bar and the compact systems of
// the q2 family (its KVR-C11B stands below, among the codes the demo receiver
// announces)
inline constexpr const char* kvr_b5 = "KVR-B5";
inline constexpr const char* kvr_b7 = "KVR-B7";
inline constexpr const char* tvp_b9 = "TVP-B9";
inline constexpr const char* str_sb1 = "STR-SB1";
inline constexpr const char* str_cs1 = "STR-CS1";
inline constexpr const char* pwc_1 = "PWC-1";
inline constexpr const char* pwc_2 = "PWC-2";
inline constexpr const char* kvr_a3 = "KVR-A3";
inline constexpr const char* kvr_a5 = "KVR-A5";
inline constexpr const char* kvr_a7 = "KVR-A7";

// Network receivers and the processor of the current generation
inline constexpr const char* kvr_c11b = "KVR-C11B";
inline constexpr const char* tvp_e7 = "TVP-E7";
inline constexpr const char* mni_11 = "MNI-11";
inline constexpr const char* kvr_c5 = "KVR-C5";
inline constexpr const char* kvr_c7 = "KVR-C7";
inline constexpr const char* kvr_c11 = "KVR-C11";
inline constexpr const char* tvp_e9 = "TVP-E9";
inline constexpr const char* str_2ch = "STR-2CH";
inline constexpr const char* mnidev1 = "MNIDEV1";
inline constexpr const char* str2chdev1 = "STR2CHDEV1";

}  // namespace vyk::model_codes
