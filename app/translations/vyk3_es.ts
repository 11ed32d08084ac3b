<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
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
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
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
        <source>All</source>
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
    <name>vyk3_qml_cpp::QPITextbox</name>
    <message>
        <source>Enter a value</source>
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
</TS>
