<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustTargetsTr</name>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset graph zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>Combined Measurement
(with level adjustment)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target Curve</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation type="vanished">VYK Adjustment
(equalization curve)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Apply Processing</source>
        <translation type="vanished">Use VYK Corrections</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation type="vanished">Level: %1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VYK</name>
    <message>
        <source>VYK Solvane</source>
        <translation>VYK Solvane</translation>
    </message>
    <message>
        <source>VYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qprompt</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qtimed_button</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp</name>
    <message>
        <source>Velqor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorwinde</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation type="vanished">VYK has finished optimizing the phase between your front channels and subwoofer(s) and uploaded the settings to your audio device.</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation type="vanished">The VEN preamplifier and the VEN integrated amplifier, used with VYK Solvane, can phase-match your subwoofer(s) with the front left and right speakers.

Connect a compatible measurement microphone and place it at the primary listening position. When you press Start, the software plays test sweeps through each subwoofer and front speaker pair, measures how they add up at several phase settings, picks the best match and uploads the phase settings to your device.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation type="vanished">Automatic Phase Adjustment:
matching the phase of your subwoofer(s) to the front left and right speakers</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Pin</source>
        <translation type="vanished">Take a Snapshot</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>OK</source>
        <translation type="vanished">Upload Now</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_microphone_handle</name>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velqor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qtargets_screen</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorwinde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strandel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velqor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
