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
    <message>
        <source>Room Gain (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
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
    <message>
        <source>Calculation canceled</source>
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
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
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
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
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
        <translation>VYK Adjustment
(equalization curve)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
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
    <message>
        <source>Profile Wide Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect</source>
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
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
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
    <name>QObject</name>
    <message>
        <source>Not %1</source>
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
        <translation>Use VYK Corrections</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>Level: %1 dB SPL</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation type="unfinished"></translation>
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
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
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
    <message>
        <source>Measurements</source>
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
    <message>
        <source>Preparing the device: %1%</source>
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
    <name>qheaders</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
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
    <name>qsub_screen</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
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
    <name>vyk3_qml_cpp::PdfTr</name>
    <message>
        <source>Show Title Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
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
        <source>Invalid File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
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
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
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
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 dB, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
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
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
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
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Please chose from the column to the left the device in which you wish to pair. If VYK discovers no devices, check to make sure your device is connected to your computer using a USB cable.

All Keelson 90T speakers start as a &quot;Left&quot; speaker from the factory and are automatically looking to pair with a &quot;Right&quot; speaker.  To set up a pair of 90T to run VYK on, you need to set one up as a &quot;Right&quot; speaker.  Speakers can only be paired if they also share the same name.  

When pairing multiple sets of 90Ts, you will need to use a different name for the additional pairs of speakers. You can custom name your Keelson 90T speakers up to 14 characters, as long as it matches the speaker that it is intended to pair with.

If using an odd number of speakers (ex: one as a center channel), follow the steps below but rename it to something different in the pairing menu so it won&apos;t attempt to pair with the &quot;Right&quot; speaker. 

1. Connect both speakers to AC power
2. Connect your laptop to the speaker you placed in the &quot;Right&quot; position using the provided USB cable
3. Click on the 90T speaker icon
4. From the drop down menu set the &quot;Type&quot; to be &quot;Right&quot; 
5. Click &quot;Apply Changes&quot;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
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
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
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
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK has finished optimizing the phase between your front channels and subwoofer(s) and uploaded the settings to your audio device.</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>The VEN preamplifier and the VEN integrated amplifier, used with VYK Solvane, can phase-match your subwoofer(s) with the front left and right speakers.

Connect a compatible measurement microphone and place it at the primary listening position. When you press Start, the software plays test sweeps through each subwoofer and front speaker pair, measures how they add up at several phase settings, picks the best match and uploads the phase settings to your device.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Automatic Phase Adjustment:
matching the phase of your subwoofer(s) to the front left and right speakers</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Pin</source>
        <translation>Take a Snapshot</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>OK</source>
        <translation>Upload Now</translation>
    </message>
    <message>
        <source>Curve Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation type="unfinished"></translation>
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
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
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
