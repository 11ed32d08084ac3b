<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>Bibliotheksversion: %1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>AdjustTargetsTr</name>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1k</source>
        <translation>%1k</translation>
    </message>
    <message>
        <source>Reset graph zoom</source>
        <translation>Zoom des Diagramms zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>Diagramm vergrößern</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>Diagramm verkleinern</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>Subwoofer-Übergangsfrequenz
(oder untere Grenzfrequenz)</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>Flankensteilheit (Weiche)</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>Tiefpass-Gütefaktor (Q)</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>Obere Grenzfrequenz</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>Hochpassfrequenz (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>Hochpass-Flankensteilheit</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>Minimale
Korrekturfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Profilweite Einstellungen</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>Automatisch erkennen (systemweites Ziel)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>Raumverstärkung (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>Mittenfrequenz der Raumverstärkung (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>Bassanhebung (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>Mittenfrequenz der Bassanhebung (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>Neigungspegel (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>Startfrequenz der Neigung (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Willkommen bei VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane misst, wie Ihr Raum den Klang Ihrer Lautsprecher prägt, und berechnet eine Korrektur für Ihren Prozessor, damit das Gehörte der Aufnahme näher kommt. Dazu brauchen Sie nur ein Messmikrofon und ein paar Minuten.</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>Bitte wählen Sie einen Modus:</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>Der Automatikmodus macht VYK einfach und erspart Ihnen komplexe Einstellungen und Anpassungen.</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>Der Profimodus gibt Ihnen volle Kontrolle über VYK. Sie können Pegel und Übergangsfrequenzen festlegen, Tiefpass- und maximale Korrekturfrequenzen anpassen, mehrere Lautsprecherprofile einrichten und benennen und vieles mehr.</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>Bitte warten, die Berechnung läuft</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>Messung A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>Messung B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>Messung C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>Messung D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>Anzahl der Positionen</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>Höhe 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Höhe 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>Höhe 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>Verstärker Front</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>Verstärker Surround</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>Verstärker Surround-Back</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>Verstärker Höhe 2</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Frontlautsprecher</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Wide-Lautsprecher</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Center-Lautsprecher</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Surround-Lautsprecher</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Surround-Back-Lautsprecher</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Höhenlautsprecher 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Höhenlautsprecher 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Höhenlautsprecher 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>Deckenlautsprecher vorne</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>Deckenlautsprecher Mitte</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>Deckenlautsprecher hinten</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>Dolby-Lautsprecher vorne</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>Dolby-Lautsprecher Mitte</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>Dolby-Lautsprecher hinten</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>Wandlautsprecher vorne</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>Wandlautsprecher hinten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>Surround-Back (Hauptzone)</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Zone 2</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Surround-Back</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>Zone 2 bei Bedarf</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>Front-Wide</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>Front (Bi-Amping)</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>Verstärker Höhe 1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>Ein Subwoofer</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>Zwei (Mono)</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>Zwei (Stereo)</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Links und rechts</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Nur links</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Nur rechts</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>Mono gebrückt</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>Stereo gebrückt</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Fuß/Zoll</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>Höhe (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>Surround-Back (ohne Atmos)</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>Abstand Front links</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Kanal 1 (Lautsprecher)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Kanal 2 (Lautsprecher)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Kanal 1 (Sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Kanal 2 (Sub)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Profilweite Einstellungen</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>Bitte geben Sie Ihren Zugangscode ein</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>Zugangscode eingeben</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Kurvenansicht</translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>Alle Positionen anzeigen (unverändert)</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>Kombiniert anzeigen (unverändert)</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>Kombiniert anzeigen (mit Pegelanpassung)</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>Kombiniert anzeigen (mit Bassmanagement &amp; Pegelanpassung)</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>Zielkurve anzeigen</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>Korrigierte Kurve anzeigen</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>VYK-Anpassung anzeigen</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>Datenterminal</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>VYK starten</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>Gerät auswählen</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>Dieser Bildschirm ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>Bitte wählen Sie einen Speicherort für den Export</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>PDF-Dateien %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>Bitte warten, das PDF wird exportiert</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>Wählen Sie die Update-Datei für %1</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>Firmware-Update-Dateien %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>Profil zur Überprüfung wählen:</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>Profil zum Anpassen wählen:</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>Messung wählen:</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Willkommen bei VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane misst, wie Ihr Raum den Klang Ihres Receivers, Verstärkers, Ihrer kabellosen Lautsprecher oder Ihres Subwoofers färbt, und berechnet die Korrektur, die ihn zum gewählten Ziel zurückführt. Beginnen Sie ein neues Projekt, um den Raum an mehreren Hörplätzen zu messen, oder öffnen Sie ein gespeichertes, um dort weiterzumachen, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>Halten Sie das Messmikrofon auf Ohrhöhe, zur Decke gerichtet, und sorgen Sie für Ruhe im Raum, während die Sweeps laufen. Mit den Werkzeugen links messen Sie schnell ohne Projekt, entfernen eine Korrektur vom Gerät, koppeln Lautsprecher oder aktualisieren die Firmware.</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>Kombinierte Messung
(mit Pegelanpassung)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>Messung mit Bassmanagement</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielkurve</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>VYK-Anpassung
(Entzerrungskurve)</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>Kombinierte Messung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>Pegel</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Fuß/Zoll</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>Phasenfrequenz</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>Automatisch erkennen (systemweites Ziel und alle Kanäle)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Profilweite Einstellungen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>Automatisch erkennen (systemweiter Pegel)</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>Automatisch erkennen (systemweiter Pegel und alle Kanäle)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation> (erforderlich)</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>Geräte werden gesucht</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>Kein Mikrofon gefunden. Bitte prüfen Sie, ob ein VYK-kompatibles Mikrofon über ein USB-Kabel mit Ihrem Computer verbunden ist, und klicken Sie auf „Mikrofone aktualisieren“.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>Keine Seriennummern gefunden. Geben Sie unten eine Seriennummer ein.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>Messung</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>Messungen prüfen</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>Mikrofonauswahl</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>Mikrofon auswählen</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>Mikrofone aktualisieren</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>Wählen Sie die Seriennummer, die mit der Seriennummer auf dem Mikrofon übereinstimmt</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>Falls VYK die Seriennummer Ihres VYK-kompatiblen Mikrofons nicht anzeigt, geben Sie sie unten ein, um Ihre Kalibrierdatei herunterzuladen, oder wählen Sie eine vorhandene Kalibrierdatei aus (%1).</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>6-stellige Seriennummer eingeben</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>Web-Download</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>Verwenden Sie diesen Link, um eine Kalibrierdatei herunterzuladen, falls die automatische Download-Schaltfläche auf dieser Seite nicht richtig funktioniert.</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>Bitte wählen Sie eine Kalibrierdatei zum Öffnen</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>Kalibrierdateien %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>Der Entwicklermodus ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>Bitte warten, die Datei wird geöffnet</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>Kopplungswerkzeug</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>Automatische Phasenanpassung</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>Änderungen werden nach einem Neustart der Anwendung wirksam</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>Bitte wählen Sie einen Modus:
· Der Automatikmodus hält VYK einfach und erspart Ihnen komplexe Einstellungen und Anpassungen.
· Der Profimodus gibt Ihnen volle Kontrolle über VYK. Sie können Pegel und Übergangsfrequenzen festlegen, Tiefpassfrequenzen sowie maximale und minimale Korrekturfrequenzen anpassen, mehrere Messreihen und Lautsprecherprofile einrichten und benennen und vieles mehr.</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>Aktiviert den Demomodus, der Verbindungen zu Demogeräten erlaubt. Die Anwendung muss neu gestartet werden, damit diese Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>Wählen Sie die gewünschte Sprache. Die Anwendung muss neu gestartet werden, damit die Sprachänderung wirksam wird.</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>Aktiviert die Analyse, um künftige Versionen von VYK Solvane zu verbessern.</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>Aktivieren Sie Beta-Update, um über neue Betaversionen der Anwendung benachrichtigt zu werden. Lassen Sie diese Einstellung aus, um nur über stabilere Versionen benachrichtigt zu werden.</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>VYK-Modus</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>Beta-Update</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatikmodus</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>Profimodus</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>Maximale
Korrekturfrequenz (Hz)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not %1</source>
        <translation>%1: nein</translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation>Wert eingeben</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>Schnellmessung</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>VYK-Korrekturen verwenden</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>Pegel: %1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>Wählen Sie ein Gerät vom Typ %1 %2, um fortzufahren</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Bitte wählen Sie in der Spalte links das Gerät vom Typ %1 %2, mit dem die Verbindung wiederhergestellt werden soll. Wurden keine Geräte gefunden, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre VYK-kompatiblen Geräte ist oder ob ein VYK-kompatibles Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>Das Programm läuft auf Linux-Desktops, mit seinen Menüs im Hauptfenster.</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>Mit Demogeräten können Sie jeden Schritt ohne Hardware ausprobieren.</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>Projekte lassen sich vom Desktop aus öffnen, indem sie dem Programm übergeben werden.</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>Schnellmessung einer einzelnen Hörposition.</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>Phasenanpassung zwischen Subwoofer und Hauptlautsprechern.</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>Lautsprecherprofile: mehrere Korrekturen für einen Raum speichern und zwischen ihnen wechseln.</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>Zielkurven lassen sich Punkt für Punkt bearbeiten.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation>Neu messen</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>Entzerrung zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Übersicht &amp; Übertragung</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>Vielen Dank, dass Sie Velqor Room Correction (VYK) verwenden. Wenn Ihre Messungen abgeschlossen sind, können Sie die Ergebnisse in Ihr Gerät übertragen. Außerdem können Sie Ihre Mess- und Korrekturkurven ansehen oder als PDF speichern, um später bequem darauf zurückzugreifen.</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Lautsprecherauswahl</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Lautsprecherprofil</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>Umbenennen: </translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1. Ordnung</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2. Ordnung</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3. Ordnung</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4. Ordnung</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5. Ordnung</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6. Ordnung</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7. Ordnung</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8. Ordnung</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9. Ordnung</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10. Ordnung</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11. Ordnung</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12. Ordnung</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13. Ordnung</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14. Ordnung</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15. Ordnung</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16. Ordnung</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Front links</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Front rechts</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>Wide links</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>Wide rechts</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>Surround links</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>Surround rechts</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>Surround-Back links</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>Surround-Back rechts</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>Höhe 1 links</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>Höhe 1 rechts</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>Höhe 2 links</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>Höhe 2 rechts</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>Höhe 3 links</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>Höhe 3 rechts</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Subwoofer 1</source>
        <translation>Subwoofer 1</translation>
    </message>
    <message>
        <source>Subwoofer 2</source>
        <translation>Subwoofer 2</translation>
    </message>
    <message>
        <source>Subwoofer 3</source>
        <translation>Subwoofer 3</translation>
    </message>
    <message>
        <source>Subwoofer 4</source>
        <translation>Subwoofer 4</translation>
    </message>
    <message>
        <source>Subwoofer Left</source>
        <translation>Subwoofer links</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>Subwoofer rechts</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>Tieftöner links</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>Tieftöner rechts</translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation>Keelson 90T - Links</translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation>Keelson 90T - Rechts</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Kanal 1 (Lautsprecher)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Kanal 2 (Lautsprecher)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Kanal 1 (Sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Kanal 2 (Sub)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Frontlautsprecher</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Wide-Lautsprecher</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Center-Lautsprecher</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Surround-Lautsprecher</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Surround-Back-Lautsprecher</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Höhenlautsprecher 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Höhenlautsprecher 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Höhenlautsprecher 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Höhe 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>Unterstützte Geräte</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>Bitte wählen Sie oben eine Marke aus der Liste.</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>Zielkurven</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>Übertragung an</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>Übertragen an</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>%1 % abgeschlossen</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>Gerät wird vorbereitet: %1 %</translation>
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
        <translation>VYK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>Datenterminal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Unterstützte Geräte</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>Produktsupport</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Soziale Medien</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>Bitte wählen Sie einen Ordner zum Speichern</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>VYK3-Dateien %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>Bitte wählen Sie eine Datei zum Öffnen</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
</context>
<context>
    <name>qheaders</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>Erweiterte VYK-Einstellungen</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Übersicht &amp; Übertragung</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>Mikrofon wählen</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>System messen</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>Messungen prüfen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielkurve</translation>
    </message>
</context>
<context>
    <name>qprompt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qsub_screen</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Wird angehalten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>qtimed_button</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp</name>
    <message>
        <source>Velqor</source>
        <translation>Velqor</translation>
    </message>
    <message>
        <source>Strandel</source>
        <translation>Strandel</translation>
    </message>
    <message>
        <source>Pellorwinde</source>
        <translation>Pellorwinde</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::PdfTr</name>
    <message>
        <source>Show Title Page</source>
        <translation>Titelseite anzeigen</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>Diagramm(e) anzeigen</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>Lautsprecherprofil-Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>Lautsprecherauswahl anzeigen</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>Pegeleinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>Zielkurveneinstellungen anzeigen</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>Bitte geben Sie einen Namen für die Datei ein: Ein Name braucht vor „%1“ mehr als Leerzeichen und Punkte.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">Fehler: Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>Neue Datei wird geöffnet</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>Eine neue Datei wird geöffnet. Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>Datei wird geschlossen</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>Anwendung wird beendet</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>Möchten Sie auch die Datei selbst löschen?</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>Suche nach Updates nicht möglich</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>Die Suche nach Updates ist wegen eines Fehlers fehlgeschlagen. Bitte melden Sie diesen Fehler.</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>Sie haben die neueste Version von VYK Solvane Beta, %1</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>Sie haben die neueste Version von VYK Solvane, %1</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>Die Suche nach Updates ist nicht möglich. Bitte prüfen Sie Ihre Netzwerkverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>Automatische Sicherung vorhanden</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>Fortschritt speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>Das Projekt enthält Werte, die eine Projektdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>Zugriff verweigert: Die Datei oder ihr Ordner darf nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Es gibt bereits einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>Die Datei ist zu groß für den Datenträger.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>Das wiederhergestellte Projekt konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>Nicht gespeicherte Arbeit an einem neuen, noch nie gespeicherten Projekt.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>Nicht gespeicherte Arbeit an einem neuen, noch nie gespeicherten Projekt, vom %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>Nicht gespeicherte Arbeit am Projekt %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>Nicht gespeicherte Arbeit am Projekt %1, vom %2.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane bewahrt dort eigene Kopien nicht gespeicherter Arbeit auf und ersetzt oder entfernt sie selbst. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>Die Datei %1 ist eine Kopie nicht gespeicherter Arbeit, die VYK Solvane für sich selbst aufbewahrt und selbst ersetzt oder entfernt. Speichern Sie die Arbeit unter einem anderen Namen, wenn VYK Solvane sie beim Start anbietet, oder öffnen Sie eine Kopie der Datei aus einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>Die Datei %1 enthält kein Projekt. VYK Solvane bewahrt diese Datei für sich selbst auf.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>VYK Solvane bewahrt diese Datei für sich selbst auf. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>Beta-Update verfügbar</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Für VYK Solvane ist ein Beta-Update verfügbar. Klicken Sie auf „Herunterladen“, um von Version %1 auf Version %2 zu aktualisieren.</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Für VYK Solvane ist ein Update verfügbar. Klicken Sie auf „Herunterladen“, um von Version %1 auf Version %2 zu aktualisieren.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane kann nicht in den Ordner %1 schreiben. Einstellungen, zuletzt verwendete Dateien und die Wiederherstellung nach einem Absturz bleiben ausgeschaltet, solange der Ordner nicht beschreibbar ist.</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane kann seine Protokolldatei %1 nicht schreiben. Das Protokoll erscheint nur auf der Konsole.</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>Ordner nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>Das Ziel ist keine lokale Datei: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Die Datei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>Der Bericht konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielkurve</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>EQ-Kurve</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Pegel (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>Lautsprecherprofil-Einstellungen</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 verwendet %3</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>Liste der aktivierten Lautsprecher</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>Pegeleinstellungen</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>Profilweiter Pegel: %1 dB</translation>
    </message>
    <message>
        <source>%1: %2 dB, %3</source>
        <translation>%1: %2 dB, %3</translation>
    </message>
    <message>
        <source>%1: %2 dB</source>
        <translation>%1: %2 dB</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>Zielkurveneinstellungen</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>Raumverstärkung: %1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>Mittenfrequenz der Raumverstärkung: %1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>Bassanhebung: %1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>Mittenfrequenz der Bassanhebung: %1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>Neigungspegel: %1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>Startfrequenz der Neigung: %1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>Übergangsfrequenz: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>Hochpassfrequenz: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>Hochpass-Flankensteilheit: %1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>Minimale Korrekturfrequenz: %1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>Phasenfilter: %1 Grad bei %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>Phasenfilter: %1 Grad</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>Flankensteilheit (Weiche): %1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>Tiefpass-Gütefaktor (Q): %1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>Maximale Korrekturfrequenz: %1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>Das Projekt hat kein Geräteprofil.</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>Das Projekt hat keinen Messkontext.</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>Das Projekt enthält keine Pegel für das Lautsprecherprofil %1.</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>Das Projekt enthält keine berechnete Korrektur für das Lautsprecherprofil %1. Berechnen Sie sie vor dem Export.</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>Das Projekt enthält keine Zielkurven für das Lautsprecherprofil %1.</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>Das Projekt enthält keine Messungen für das Lautsprecherprofil %1.</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>Das Projekt enthält keine Zielkurve für %1 im Lautsprecherprofil %2.</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>Das Projekt enthält keine Messung von %1 im Lautsprecherprofil %2.</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>Das Projekt gibt nicht an, welche Messungen das Lautsprecherprofil %1 verwendet.</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>Das Projekt enthält keine Lautsprecherauswahl für das Lautsprecherprofil %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>Berechnung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>Die VYK-Korrekturen konnten nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>Hilfe zur Berechnung</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>Im Schritt „Berechnen“ werden Ihre VYK-Korrekturkurven erstellt. Dabei werden die Einstellungen, die Sie im letzten Schritt gewählt haben, auf Ihre realen Messungen im Raum angewendet, um die Wiedergabe jedes Lautsprechers und Subwoofers so anzupassen, dass sie ihrer Zielkurve so nah wie möglich kommt.</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>Die VYK-Korrekturen konnten nicht berechnet werden: Die Messungen für %1 enthalten kein Signal. Prüfen Sie die Anschlüsse von Mikrofon und Lautsprechern und messen Sie %1 erneut.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>Hilfe zur Konfiguration</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>Unter „Messungen konfigurieren“ legen Sie fest, welche Lautsprecher VYK messen soll und an wie vielen Positionen. Für die meisten Räume empfehlen wir 5 Messpositionen. Mehr ist nicht unbedingt besser.

Sie können bis zu zwei Messkonfigurationen anlegen. Das ist nützlich, wenn sich der Raum so deutlich verändert, dass sich sein akustisches Verhalten ändern kann. Zum Beispiel kann eine Messreihe mit heruntergelassener Leinwand und eine weitere mit eingefahrener Leinwand aufgenommen werden. Oder eine Messreihe bei geschlossenen schweren Vorhängen und eine weitere bei geöffneten Vorhängen.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>Die Konfiguration konnte nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>Die Konfiguration konnte nicht übernommen werden: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>Verbindung mit %1 %2 wird hergestellt</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>Bitte warten, die Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>Verbindung mit %1 %2 wird getrennt</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>Bitte warten, die Verbindung wird abgebrochen</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1 %2 sucht nach einem OTA-Firmware-Update</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>Neue Firmware verfügbar</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>Möchten Sie von Version %1 auf Version %2 aktualisieren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>Firmware wird von %1 auf %2 aktualisiert ...</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>%1 %2 wird aktualisiert</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>Bitte warten, die Aktualisierung läuft</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>Warten auf den Neustart mit Version %1.</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>Bitte warten, das Gerät wird neu gestartet</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>Gerät wird aktualisiert: %1 %</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 benötigt ein Firmware-Update, um mit dieser Version von VYK Solvane zu funktionieren</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>Ein Netzwerkfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Verbindung mit dem Gerät nicht möglich</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Ein interner Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Das Gerät kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>Verbunden mit Gerät %1 %2</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>Konfiguration wird abgefragt ...</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>Ein Verbindungsfehler ist aufgetreten. Möchten Sie erneut versuchen, eine Verbindung mit dem Gerät herzustellen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>Die Nachricht konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Verbindung zum Gerät verloren. Prüfen Sie die Netzwerkverbindungen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>Hilfe zum Datenterminal</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>Mit dem Werkzeug „Datenterminal“ können Sie Befehle manuell an ein Zielgerät senden und von ihm empfangen.</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>Keine Antwort innerhalb von %1 s.</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>Ein Befehl endet mit „;“.</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>Früherer Text wurde verworfen.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Um VYK zu verwenden, wählen Sie bitte in der Spalte links ein Gerät. Findet VYK keine Geräte, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre VYK-kompatiblen Geräte ist oder ob ein VYK-kompatibles Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.<byte value="xd"/>
<byte value="xd"/>
Trennen Sie vor dem Fortfahren unbedingt alle IP- oder RS-232-Steuersysteme.</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Um mit der Schnellmessung zu beginnen, wählen Sie bitte in der Spalte links ein Gerät. Findet VYK keine Geräte, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre Geräte ist oder ob ein Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.<byte value="xd"/>
<byte value="xd"/>
Trennen Sie vor dem Fortfahren unbedingt alle IP- oder RS-232-Steuersysteme.</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Bitte wählen Sie in der Spalte links das Gerät, von dem Sie die VYK-Einstellungen entfernen möchten. Findet VYK keine Geräte, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre Geräte ist oder ob ein Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Um mit VYK ein Firmware-Update durchzuführen, wählen Sie bitte in der Spalte links ein Gerät. Findet VYK keine kompatiblen Geräte, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre mit VYK aktualisierbaren Geräte ist oder ob ein mit VYK aktualisierbares Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.</translation>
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
        <translation>
Bitte wählen Sie in der Spalte links das Gerät, das Sie koppeln möchten. Findet VYK keine Geräte, prüfen Sie, ob Ihr Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist.

Alle Keelson 90T-Lautsprecher sind ab Werk als „Links“-Lautsprecher eingestellt und suchen automatisch nach einem „Rechts“-Lautsprecher, mit dem sie sich koppeln können. Um ein Paar 90T für VYK einzurichten, müssen Sie einen davon als „Rechts“-Lautsprecher einstellen. Lautsprecher lassen sich nur koppeln, wenn sie denselben Namen tragen.

Wenn Sie mehrere 90T-Paare koppeln, müssen Sie für jedes weitere Paar einen anderen Namen verwenden. Sie können Ihren Keelson 90T-Lautsprechern eigene Namen mit bis zu 14 Zeichen geben, solange der Name mit dem des Lautsprechers übereinstimmt, mit dem sie gekoppelt werden sollen.

Bei einer ungeraden Anzahl von Lautsprechern (z. B. einer als Center-Kanal) folgen Sie den Schritten unten, geben dem einzelnen Lautsprecher im Kopplungsmenü aber einen anderen Namen, damit er nicht versucht, sich mit dem „Rechts“-Lautsprecher zu koppeln.

1. Schließen Sie beide Lautsprecher an das Stromnetz an
2. Verbinden Sie Ihren Laptop mit dem mitgelieferten USB-Kabel mit dem Lautsprecher, den Sie rechts aufgestellt haben
3. Klicken Sie auf das Symbol des 90T-Lautsprechers
4. Stellen Sie im Auswahlmenü „Typ“ auf „Rechts“
5. Klicken Sie auf „Änderungen übernehmen“
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Bitte wählen Sie in der Spalte links das Gerät, das Sie steuern möchten. Findet VYK keine Geräte, prüfen Sie, ob Ihr Computer im selben Netzwerk wie Ihre Geräte ist oder ob ein Gerät über ein USB-Kabel mit Ihrem Computer verbunden ist. Achten Sie darauf, dass die Geräte angeschlossen und eingeschaltet sind.</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>Ein Netzwerkfehler ist aufgetreten. Bitte prüfen Sie Ihre Netzwerkverbindungen.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Verbindung mit dem Gerät nicht möglich</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Ein interner Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Update-Fehler</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Das Gerät kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>Neue VYK-Datei beginnen</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>Vorhandene VYK-Datei öffnen</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>Schnellmessung</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>Entzerrung zurücksetzen</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>Kopplungswerkzeug</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>Die Pegel konnten nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>Die Pegel konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>Hilfe zu den Lautsprecherpegeln</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>Unter „Lautsprecherpegel“ passen Sie den Zielpegel für das gesamte System sowie für jeden einzelnen Lautsprecher relativ zum Zielpegel an.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>Messungen prüfen</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>Hilfe zu „Messungen prüfen“</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>Unter „Messungen prüfen“ sehen Sie die ursprünglichen (unveränderten) Messungen jedes Lautsprechers. Hier können Sie auch einzelne Lautsprecher neu messen.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>Hilfe zur Messung</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>Im Messschritt wird über jeden Lautsprecherkanal eine Reihe von Messsignalen abgespielt und das Ergebnis aufgezeichnet, das später zur Berechnung der VYK-Korrekturen dient. Dieser Vorgang wird an mehreren Positionen wiederholt (für die meisten Räume empfehlen wir 5 Messpositionen).

Bitte achten Sie während des Vorgangs genau auf die Anweisungen auf dem Bildschirm. Sie unterscheiden sich je nach Modell des verwendeten VYK-kompatiblen Mikrofons. Wenn Sie diese Anweisungen befolgen, erhalten Sie bessere VYK-Korrekturen.</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>Bitte warten, die Messung läuft ...</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>%1 wird von Position %2 aus gemessen</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>die Lautsprecher</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>die Vorderseite Ihres Raums</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>die Decke Ihres Raums</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>die hintere linke Ecke Ihres Raums</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>die hintere rechte Ecke Ihres Raums</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>einen ungültigen Bereich Ihres Raums</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>Messung von Position %1 aus</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>Halten Sie das Mikrofon an Position %1 auf Ohrhöhe und richten Sie es senkrecht zur Decke. Richten Sie die Vorderseite des Mikrofons auf %2 aus.</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>Messungen abgeschlossen</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>Es geht gleich weiter ...</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>Die Messungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>Messung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Zu starke Hintergrundgeräusche oder zu geringe Lautstärke.</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK ist bereit, die relativen Verzögerungen zu messen. Stellen Sie das Mikrofon an die Haupthörposition und klicken Sie auf „Fortsetzen“.</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>Messung der Lautsprecherabstände fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS wechselt zu relativen Verzögerungen. Das ist kein Problem, Ihr System wird trotzdem zeitlich richtig abgestimmt. Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>Die Lautstärke Ihres Subwoofers ist zu gering. Bitte erhöhen Sie sie um etwa %1 dB und wiederholen Sie die Messung, oder klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>Die Lautstärke Ihres Subwoofers ist zu hoch. Bitte verringern Sie sie um etwa %1 dB und wiederholen Sie die Messung, oder klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>Die Messung wird an der vorherigen Position fortgesetzt.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK konnte die Messung wegen eines schwerwiegenden Audioproblems nicht abschließen. Prüfen Sie die Anschlüsse von Mikrofon und Lautsprechern.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Audiogeräte konnten nicht gefunden werden. Prüfen Sie die Netzwerkverbindungen.</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>Die Messung ist angehalten. Klicken Sie auf „Fortsetzen“, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>Alle Positionen sind gemessen. Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>Nach einer Kalibrierdatei suchen</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>Mikrofonfehler</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>Die Mikrofonauswahl konnte die verfügbaren Mikrofone nicht ermitteln. Das kann daran liegen, dass Sie VYK Solvane den Zugriff auf Audioaufnahmegeräte zuvor verweigert haben oder dass der aktuelle Benutzer nicht über ausreichende Rechte verfügt, um diese Berechtigung zu erteilen. Wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>Die Mikrofonauswahl konnte das gewählte Mikrofon nicht einrichten. Möglicherweise wird das Mikrofon von einer anderen Anwendung verwendet oder es wurde getrennt. Klicken Sie auf „Mikrofone aktualisieren“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Kalibrierdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>Fehler: Kalibrierdatei kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>Hilfe zur Mikrofonauswahl</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>In der Mikrofonauswahl teilen Sie VYK mit, welche Art von Mikrofon Sie verwenden. Dieser Schritt ist wichtig, weil VYK bei der Berechnung der Korrekturkurven die Eigenschaften des einzelnen Mikrofons berücksichtigt.

Manche Mikrofone haben eine 6-stellige Seriennummer, mit der VYK sehr genaue Frequenzgänge genau dieses Mikrofons herunterladen kann. Wenn Sie ein solches Mikrofon besitzen, geben Sie die Seriennummer ein, die auf dem Mikrofon und auf dem Karton steht, klicken Sie auf „Senden“, und VYK lädt den Frequenzgang Ihres Mikrofons automatisch herunter.</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>Die Datei lässt sich nicht öffnen oder lesen.</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>Die Datei ist beschädigt oder gehört zu einem anderen Mikrofon, als ihr Name angibt.</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>Die Version der Kalibrierdatei ist neuer als dieses Programm. Suchen Sie nach Updates.</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>Die Datei ist keine Kalibrierdatei im Format dieses Programms (eine Textdatei mit Frequenzen und Pegeln kann nicht verwendet werden).</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>Die Datei enthält weit mehr Punkte als die Kalibrierdatei irgendeines Mikrofons.</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>Keiner der Punkte der Datei liegt zwischen 15 Hz und 20 kHz.</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>Der Gesamtpegel der Datei liegt weit außerhalb dessen eines jeden Messmikrofons.</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>Der Frequenzgang der Datei schwankt zwischen 15 Hz und 20 kHz stärker als der eines jeden Messmikrofons.</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>Die Datei würde den Subwoofer-Bereich gegenüber dem Bereich der Lautsprecher stärker anheben oder absenken, als es ein Messmikrofon tut.</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>Kalibrierdatei abgelehnt</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>Die Kalibrierdatei %1 kann nicht verwendet werden. %2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>Unvollständige Messungen erkannt</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>Die geöffnete Datei enthält eine unvollständige Messung.

Klicken Sie auf OK, um eine Verbindung mit einem Gerät herzustellen und die Messungen fortzusetzen.</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>Die Datei kann nicht geöffnet werden. Der Speicherort wurde nicht gefunden oder die Datei ist beschädigt.

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>Datei beschädigt</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>Hilfe zum Öffnen von Dateien</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>Mit „Datei öffnen“ öffnen Sie eine zuvor gespeicherte VYK-Messung und -Korrektur.</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>Kein Signal gemessen</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>Die Messungen für %1 in diesem Projekt enthalten kein Signal, daher kann keine Korrektur aus ihnen berechnet werden. Prüfen Sie die Anschlüsse von Mikrofon und Lautsprechern und messen Sie %1 erneut.

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>ID-Ton abspielen</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>Hilfe zum Kopplungswerkzeug</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>Mit dem „Kopplungswerkzeug“ legen Sie manuell fest, ob Ihr Gerät als linker oder rechter Lautsprecher arbeitet.</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>Rolle auswählen</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>ID-Ton wird abgespielt</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>Ton beendet</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>Rolle wird eingestellt</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>Änderungen übernommen</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>Klicken Sie auf „Weiter“, um zum Startbildschirm zu gelangen, oder auf „Abbrechen“, um weitere Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>Änderungen übernommen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Bitte schalten Sie das Audiogerät aus und wieder ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Verbindung zum Gerät verloren.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Update fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Automatische Phasenanpassung:
Abgleich der Phase Ihres Subwoofers (oder Ihrer Subwoofer) mit dem linken und rechten Frontlautsprecher</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>Bitte warten, Initialisierung läuft ...</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>Bitte warten, die Messung läuft ...</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>Richten Sie das Mikrofon an der Haupthörposition so aus, dass seine Vorderseite zur Vorderseite Ihres Raums zeigt</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK konnte die Messung wegen eines schwerwiegenden Audioproblems nicht abschließen. Prüfen Sie die Anschlüsse von Mikrofon und Lautsprechern.</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Zu starke Hintergrundgeräusche oder zu geringe Lautstärke.</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>Die Messung wird an der Haupthörposition fortgesetzt.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Audiogeräte konnten nicht gefunden werden. Prüfen Sie die Netzwerkverbindungen.</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>Die automatische Phasenanpassung ist angehalten. Klicken Sie auf „Fortsetzen“, um weiterzumachen.</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>Sie müssen die VYK-Korrekturen in Ihr Gerät übertragen, bevor Sie die Phase anpassen können.</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>Übertragung der VYK-Korrekturen erforderlich</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Jetzt übertragen</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>Zurück zur Überprüfung</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>Phasenanpassung abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK hat die Phase zwischen Ihren Frontkanälen und Ihrem Subwoofer (oder Ihren Subwoofern) optimiert und die Einstellungen in Ihr Audiogerät geladen.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>Hilfe zur automatischen Phasenanpassung</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>Der VEN-Vorverstärker und der VEN-Vollverstärker können mit VYK Solvane die Phase Ihres Subwoofers (oder Ihrer Subwoofer) an den linken und rechten Frontlautsprecher anpassen.

Schließen Sie ein passendes Messmikrofon an und stellen Sie es an den Hauptplatz. Wenn Sie Start drücken, spielt das Programm Testsweeps über jeden Subwoofer und jedes Frontlautsprecherpaar ab, misst, wie sie sich bei mehreren Phaseneinstellungen addieren, wählt die beste Anpassung und lädt die Phaseneinstellungen in Ihr Gerät.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>Schnellmessung</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Momentaufnahme erstellen</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>Momentaufnahme löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>Das verbundene Gerät bietet nichts zum Messen.</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Momentaufnahme %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Verbindung zum Gerät verloren. Prüfen Sie die Netzwerkverbindungen.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>VYK konnte die Messung wegen eines schwerwiegenden Audioproblems nicht abschließen.</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>Das gewählte Gerät unterstützt keine Schnellmessung.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>Hilfe zur Schnellmessung</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>Die Schnellmessung spielt fortlaufend Sweeps über einen Lautsprecher ab und zeigt den gemessenen Frequenzgang, sodass Sie Lautsprecherpositionen und Einstellungen (zum Beispiel Phase und Pegel eines Subwoofers) ausprobieren und dabei die akustische Wirkung beobachten können.

Mit einer Momentaufnahme bleibt die aktuelle Kurve im Diagramm stehen, sodass Sie sie mit den Kurven vergleichen können, die nach späteren Änderungen gemessen werden.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation>Sie sind dabei, alle VYK-Einstellungen von diesem Gerät zu entfernen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>Bitte warten, die VYK-Einstellungen werden vom Gerät entfernt: %1 %</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>VYK-Einstellungen entfernt.</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>Die VYK-Entzerrungsparameter wurden vom verbundenen Audiogerät entfernt.
Bestimmte Anpassungen von VYK Solvane wie Übergangsfrequenzen, Pegel und Abstände bleiben erhalten.
Damit die Änderungen wirksam werden, muss das Gerät aus- und wieder eingeschaltet werden.
Klicken Sie auf OK, um zum Startbildschirm zurückzukehren.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Verbindung zum Gerät verloren.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Bitte schalten Sie das Audiogerät aus und wieder ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>Hilfe zu „VYK-Einstellungen vom Gerät entfernen“</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>„VYK-Einstellungen vom Gerät entfernen“ entfernt alle VYK-Einstellungen, die in dieses Gerät übertragen wurden.</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>Entfernen abgelehnt</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>Die VYK-Einstellungen konnten nicht von diesem Gerät entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Kurvenansicht</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>PDF der VYK-Ergebnisse erstellen</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Automatische Phasenanpassung</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>In Ihr Gerät übertragen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>Übertragung möglich</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane ist bereit, die Korrekturen in Ihr Gerät zu übertragen. Wählen Sie „Jetzt übertragen“, um die Übertragung zu starten. Wählen Sie „Einstellungen anpassen“, um Ihre Konfiguration vor der Übertragung zu bearbeiten. Wählen Sie „Überprüfen“, um die Kurvenansicht und den PDF-Export zu nutzen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Jetzt übertragen</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Einstellungen anpassen</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane ist bereit, die Korrekturen in Ihr Gerät zu übertragen. Wählen Sie „Jetzt übertragen“, um die Übertragung zu starten. Wählen Sie „Überprüfen“, um die Kurvenansicht und den PDF-Export zu nutzen.</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>Hilfe zur Überprüfung</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>Die Überprüfung zeigt die VYK-Korrektur, bevor Sie sie in Ihr Gerät übertragen.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Lautsprecherauswahl</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>Die Lautsprecherauswahl konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>Die Lautsprecherauswahl konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>Hilfe zur Lautsprecherauswahl</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>In der Lautsprecherauswahl legen Sie fest, welche Lautsprecher in jedem der im vorigen Schritt eingerichteten Profile verwendet werden. Zum Beispiel kann Profil A für 7.1.4-Surround-Wiedergabe eingerichtet werden, bei der alle Lautsprecher bei 80 Hz an einen Subwoofer übergeben, während Profil B für 2-Kanal-Wiedergabe über den vollen Frequenzbereich der Frontlautsprecher ohne Subwoofer eingerichtet wird.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Lautsprecherprofil</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>Die Lautsprecherprofile konnten nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>Die Lautsprecherprofile konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>Hilfe zu Lautsprecherprofilen</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>Mit Lautsprecherprofilen können Sie bis zu vier Systemprofile anlegen, die in Geräte übertragen werden können, die mehrere VYK-Profile unterstützen. So lassen sich mehrere VYK-Korrekturszenarien einrichten. Zum Beispiel kann Profil A für 7.1.4-Surround-Wiedergabe eingerichtet werden, bei der alle Lautsprecher bei 80 Hz an einen Subwoofer übergeben, während Profil B für 2-Kanal-Wiedergabe über den vollen Frequenzbereich der Frontlautsprecher ohne Subwoofer eingerichtet wird.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>Demomodus</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_microphone_handle</name>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Velqor</source>
        <translation>Velqor</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qtargets_screen</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Zielkurven</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>Die Zielkurven konnten nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>Die Zielkurven konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>Hilfe zu den Zielkurven</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>Unter „Zielkurve anpassen“ können Sie das Ziel für die Raumverstärkung anpassen und die maximale Frequenz festlegen, bis zu der VYK korrigiert. Bei Lautsprechern können Sie Übergangsfrequenzen, Flankensteilheiten und Tiefpass-Gütefaktoren (Q) anpassen. Bei Subwoofern können Sie Übergangsfrequenzen, Flankensteilheiten und die minimale Frequenz anpassen, ab der VYK korrigiert.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>Update läuft.
%1 % abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 auf %2 aktualisiert</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Firmware-Update abgeschlossen</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>Ihr %1 wurde auf %2 aktualisiert.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Bitte schalten Sie das Audiogerät aus und wieder ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Verbindung zum Gerät verloren.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Update fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>Hilfe zum Firmware-Update</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>Mit dem Werkzeug „Firmware-Update“ können Sie die Firmware eines Geräts manuell aktualisieren.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>Die gewählte Update-Datei ist keine lokale Datei.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>Die Übertragung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Verbindung zum Gerät verloren.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Bitte schalten Sie das Audiogerät aus und wieder ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>Hilfe zur Übertragung</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>Die Übertragung sendet die VYK-Korrekturkurven und -Einstellungen an Ihr Gerät.</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>Übertragung abgelehnt</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>Die Korrektur kann nicht übertragen werden: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>Hilfe zur Kurvenansicht</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>In der Kurvenansicht für Messungen und Korrekturen sehen Sie die Messkurven, Zielkurven und VYK-Korrekturkurven jedes Lautsprechers in Ihrem System. Sie können alle Kurven in einem Diagramm überlagern oder jede einzeln betrachten, indem Sie Kurven ein- und ausblenden.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>PDF der VYK-Ergebnisse erstellen</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>Hilfe zu „PDF der VYK-Ergebnisse erstellen“</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>Mit „PDF der VYK-Ergebnisse erstellen“ speichern Sie eine PDF-Datei mit den Einzelheiten der VYK-Korrekturen. Das PDF enthält Diagramme der Messkurven, Zielkurven und VYK-Korrekturkurven. Sie können wählen, ob eine Übersichtsgrafik, einzelne Lautsprechergruppen oder Einstellungen in die PDF-Datei aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pellorwinde</source>
        <translation>Pellorwinde</translation>
    </message>
    <message>
        <source>Strandel</source>
        <translation>Strandel</translation>
    </message>
    <message>
        <source>Velqor</source>
        <translation>Velqor</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
</TS>
