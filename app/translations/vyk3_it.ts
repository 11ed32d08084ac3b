<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>Versione della libreria: %1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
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
        <translation>Lineare</translation>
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
        <translation>Ripristina lo zoom del grafico</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>Ingrandisci il grafico</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>Riduci il grafico</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>Freq. crossover del subwoofer
(o frequenza di taglio inferiore)</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>Pendenza del crossover</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>Fattore Q del passa-basso</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>Frequenza di taglio superiore</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>Frequenza passa-alto (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>Pendenza passa-alto</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>Frequenza minima
di correzione (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Impostazioni dell&apos;intero profilo</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>Rilevamento automatico (target dell&apos;intero sistema)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>Guadagno della stanza (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>Frequenza centrale del guadagno della stanza (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>Enfasi dei bassi (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>Frequenza centrale dell&apos;enfasi dei bassi (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>Livello di inclinazione (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>Frequenza iniziale dell&apos;inclinazione (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Benvenuto in VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane misura come la stanza modella il suono dei diffusori e calcola una correzione per il processore, così ciò che ascolti si avvicina alla registrazione. Bastano un microfono di misura e pochi minuti.</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>Scegli una modalità:</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>La modalità automatica rende VYK semplice, liberandoti da impostazioni e regolazioni complesse.</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>La modalità professionale ti dà il pieno controllo di VYK. Puoi impostare livelli e frequenze di crossover, regolare le frequenze passa-basso e di correzione massima, configurare e nominare più profili dei diffusori e molto altro.</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>Attendi, calcolo in corso</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>Calcolo annullato</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>Misurazione A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>Misurazione B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>Misurazione C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>Misurazione D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>Numero di posizioni</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>Altezza 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Altezza 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>Altezza 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>Amplificatore frontale</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>Amplificatore surround</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>Amplificatore surround posteriore</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>Amplificatore di altezza 2</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Diffusori frontali</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Diffusori wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Diffusori centrali</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Diffusori surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Diffusori surround posteriori</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Diffusori di altezza 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Diffusori di altezza 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Diffusori di altezza 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>Diffusori a soffitto anteriori</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>Diffusori a soffitto centrali</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>Diffusori a soffitto posteriori</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>Diffusori Dolby anteriori</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>Diffusori Dolby centrali</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>Diffusori Dolby posteriori</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>Diffusori a parete anteriori</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>Diffusori a parete posteriori</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontale</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>Surround posteriore (zona principale)</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Zona 2</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Surround posteriore</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>Zona 2 su richiesta</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>Frontale wide</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>Frontale (bi-amplificazione)</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>Amplificatore di altezza 1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>Un subwoofer</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>Due (mono)</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>Due (stereo)</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Sinistro e destro</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Solo sinistro</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Solo destro</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>Ponte mono</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>Ponte stereo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Abbinato</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Piedi/pollici</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>Altezza (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>Surround posteriore (senza Atmos)</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>Distanza frontale sinistro</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canale 1 (diffusore)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canale 2 (diffusore)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canale 1 (sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canale 2 (sub)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Impostazioni dell&apos;intero profilo</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>Inserisci il codice di accesso</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>Inserisci un codice di accesso</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visualizzatore di curve</translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Diffusore</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>Mostra tutte le posizioni (non modificate)</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>Mostra combinata (non modificata)</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>Mostra combinata (con regolazione del livello)</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>Mostra combinata (con gestione dei bassi e regolazione del livello)</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>Mostra curva target</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>Mostra curva corretta</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>Mostra regolazione VYK</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>Terminale dati</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>Avvia VYK</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>Scegli un dispositivo</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>Questa schermata non è disponibile.</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>Scegli una posizione per l&apos;esportazione</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>File PDF %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>Attendi, esportazione del PDF in corso</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>Seleziona il file di aggiornamento per %1</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>File di aggiornamento firmware %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>Seleziona un profilo da verificare:</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>Seleziona il profilo da regolare:</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>Seleziona una misurazione:</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>(facoltativo)</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Benvenuto in VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane misura come la stanza colora il suono del ricevitore, dell&apos;amplificatore, dei diffusori wireless o del subwoofer e calcola la correzione che lo riporta al target scelto. Avvia un nuovo progetto per misurare la stanza in più posizioni di ascolto, oppure aprine uno salvato per riprendere da dove eri rimasto.</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>Tieni il microfono di misura all&apos;altezza delle orecchie, rivolto verso il soffitto, e mantieni la stanza silenziosa durante gli sweep. Gli strumenti a sinistra misurano rapidamente senza progetto, rimuovono una correzione dal dispositivo, abbinano i diffusori o aggiornano il firmware.</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>Misurazione combinata
(con regolazione del livello)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>Misurazione con gestione dei bassi</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva target</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Regolazione VYK
(curva di equalizzazione)</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>Misurazione combinata</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Piedi/pollici</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>Frequenza di fase</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>Rilevamento automatico (target dell&apos;intero sistema e tutti i canali)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Impostazioni dell&apos;intero profilo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>Rilevamento automatico (livello dell&apos;intero sistema)</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>Rilevamento automatico (livello dell&apos;intero sistema e tutti i canali)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation> (obbligatorio)</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>Ricerca dei dispositivi in corso</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>Nessun microfono trovato. Verifica che un microfono compatibile con VYK sia collegato al computer tramite un cavo USB e premi «Aggiorna microfoni».</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>Nessun numero di serie trovato. Inserisci un numero di serie qui sotto.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>Misurazione</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>Verifica misurazioni</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>Selezione del microfono</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>Seleziona un microfono</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>Aggiorna microfoni</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>Seleziona il numero di serie che corrisponde a quello riportato sul microfono</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>Se VYK non mostra il numero di serie del tuo microfono compatibile con VYK, inseriscilo qui sotto per scaricare il file di calibrazione, oppure cerca un file di calibrazione esistente (%1).</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>Inserisci un numero di serie di 6 cifre</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>Download dal web</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>Usa questo link per scaricare un file di calibrazione se il pulsante di download automatico di questa pagina non funziona correttamente.</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>Scegli un file di calibrazione da aprire</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>File di calibrazione %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>La modalità sviluppatore non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>Apertura del file</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>Attendi, apertura del file in corso</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>Strumento di abbinamento</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>Regolazione automatica della fase</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>Le modifiche avranno effetto al riavvio dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>Scegli una modalità:
· La modalità automatica mantiene VYK semplice, liberandoti da impostazioni e regolazioni complesse.
· La modalità professionale ti dà il pieno controllo di VYK. Puoi impostare livelli e frequenze di crossover, regolare le frequenze passa-basso e le frequenze di correzione massima e minima, configurare e nominare più serie di misurazioni e profili dei diffusori e molto altro.</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>Attiva la modalità demo, che consente di connettersi a dispositivi dimostrativi. Per rendere effettiva questa modifica è necessario riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>Scegli la lingua desiderata. Per rendere effettivo il cambio di lingua è necessario riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>Attiva l&apos;analisi per migliorare le future versioni di VYK Solvane.</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>Attiva «Aggiornamento beta» per ricevere notifiche sulle nuove versioni beta dell&apos;applicazione. Lascia disattivata questa impostazione per ricevere notifiche solo sulle versioni più stabili dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>Modalità VYK</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Modalità demo</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>Aggiornamento beta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>Modalità professionale</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>Frequenza massima
di correzione (Hz)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not %1</source>
        <translation>%1: no</translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation>Inserisci un valore</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>Misura rapida</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>Usa le correzioni VYK</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>Livello: %1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>Seleziona un dispositivo %1 %2 per continuare</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Scegli nella colonna a sinistra il dispositivo %1 %2 a cui riconnetterti. Se non è stato rilevato alcun dispositivo, verifica che il computer sia sulla stessa rete dei dispositivi compatibili con VYK o che un dispositivo compatibile con VYK sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>Il programma funziona sui desktop Linux, con i menu all&apos;interno della finestra principale.</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>I dispositivi dimostrativi ti permettono di provare ogni passaggio senza hardware.</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>I progetti si possono aprire dal desktop passandoli al programma.</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>Misura rapida di una singola posizione di ascolto.</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>Regolazione della fase tra il subwoofer e i diffusori principali.</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>Profili dei diffusori: conserva più correzioni per una stessa stanza e passa dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>Le curve target si possono modificare punto per punto.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation>Ripeti misura</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>Ripristina equalizzazione</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Riepilogo e caricamento</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>Grazie per aver scelto Velqor Room Correction (VYK). Se le misurazioni sono complete, puoi caricare i risultati nel dispositivo. Inoltre puoi visualizzare le curve di misurazione e di correzione o salvarle in un PDF per consultarle facilmente in seguito.</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Selezione dei diffusori</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Profilo dei diffusori</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>Rinomina: </translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misurazioni</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1º ordine</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2º ordine</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3º ordine</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4º ordine</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5º ordine</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6º ordine</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7º ordine</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8º ordine</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9º ordine</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10º ordine</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11º ordine</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12º ordine</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13º ordine</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14º ordine</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15º ordine</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16º ordine</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Frontale sinistro</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Frontale destro</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>Wide sinistro</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>Wide destro</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Diffusore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>Surround sinistro</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>Surround destro</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>Surround posteriore sinistro</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>Surround posteriore destro</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>Altezza 1 sinistro</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>Altezza 1 destro</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>Altezza 2 sinistro</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>Altezza 2 destro</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>Altezza 3 sinistro</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>Altezza 3 destro</translation>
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
        <translation>Subwoofer sinistro</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>Subwoofer destro</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>Woofer sinistro</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>Woofer destro</translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation>Keelson 90T - Sinistro</translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation>Keelson 90T - Destro</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canale 1 (diffusore)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canale 2 (diffusore)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canale 1 (sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canale 2 (sub)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Diffusori frontali</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Diffusori wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Diffusori centrali</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Diffusori surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Diffusori surround posteriori</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Diffusori di altezza 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Diffusori di altezza 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Diffusori di altezza 3</translation>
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
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Altezza 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>Dispositivi supportati</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>Seleziona un marchio dall&apos;elenco qui sopra.</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>Curve target</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>Caricamento su</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>Caricato su</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>%1% completato</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>Preparazione del dispositivo: %1%</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>Terminale dati</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Dispositivi supportati</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>Assistenza prodotto</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Social media</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>Scegli una cartella in cui salvare</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>File VYK3 %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>Scegli un file da aprire</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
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
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>Impostazioni VYK avanzate</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Riepilogo e caricamento</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>Seleziona microfono</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>Misura il sistema</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>Verifica misurazioni</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva target</translation>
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
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Messa in pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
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
        <translation>Mostra il frontespizio</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>Mostra grafico/i</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>Mostra le impostazioni del profilo dei diffusori</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>Mostra la selezione dei diffusori</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>Mostra le impostazioni dei livelli</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>Mostra le impostazioni della curva target</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>Inserisci un nome per il file: prima di «%1» un nome deve contenere altro oltre a spazi e punti.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>Impossibile salvare</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">Errore: impossibile salvare il file</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>Apertura di un nuovo file</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>Stai aprendo un nuovo file. Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>Chiusura del file</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>Chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>Rimozione del file</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>Vuoi eliminare anche il file stesso?</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>Impossibile verificare gli aggiornamenti a causa di un errore. Segnala questo errore.</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta è aggiornato</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>Hai la versione più recente di VYK Solvane Beta, %1</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane è aggiornato</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>Hai la versione più recente di VYK Solvane, %1</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>Impossibile verificare gli aggiornamenti. Controlla la connessione di rete o riprova più tardi.</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>Esiste un salvataggio automatico</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>Salvare o scartare i progressi?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>Il progetto contiene valori che un file di progetto non può memorizzare.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>Permesso negato: non è consentito scrivere il file o la sua cartella.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Esiste una cartella con questo nome.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>Il file è troppo grande per il disco.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Impossibile salvare il file %1.</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>Impossibile leggere il progetto recuperato.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>Lavoro non salvato in un nuovo progetto mai salvato.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>Lavoro non salvato in un nuovo progetto mai salvato, del %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>Lavoro non salvato nel progetto %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>Lavoro non salvato nel progetto %1, del %2.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane conserva lì le proprie copie del lavoro non salvato e le sostituisce o le rimuove da sé. Scegliere un altro nome o un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>Il file %1 è una copia del lavoro non salvato che VYK Solvane conserva per sé e sostituisce o rimuove da sé. Salvare il lavoro con un altro nome quando VYK Solvane lo propone all&apos;avvio, oppure aprire una copia del file conservata in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>Il file %1 non contiene alcun progetto. VYK Solvane conserva questo file per sé.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>VYK Solvane conserva questo file per sé. Scegliere un altro nome o un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>Aggiornamento beta disponibile</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>È disponibile un aggiornamento beta di VYK Solvane. Premi «Scarica» per aggiornare dalla versione %1 alla versione %2.</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>È disponibile un aggiornamento di VYK Solvane. Premi «Scarica» per aggiornare dalla versione %1 alla versione %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane non può scrivere nella cartella %1. Impostazioni, file recenti e recupero dopo un arresto anomalo sono disattivati finché non potrà farlo.</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane non può scrivere il suo file di registro %1. Il registro appare solo sulla console.</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>Impossibile scrivere nella cartella</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>Impossibile creare il report.</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>La destinazione non è un file locale: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>Impossibile creare il report: %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva target</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Curva EQ</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Livello (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>Impostazioni del profilo dei diffusori</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 usa %3</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>Elenco dei diffusori attivati</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>Impostazioni dei livelli</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>Livello dell&apos;intero profilo: %1 dB</translation>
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
        <translation>Impostazioni della curva target</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>Guadagno della stanza: %1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>Frequenza centrale del guadagno della stanza: %1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>Enfasi dei bassi: %1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>Frequenza centrale dell&apos;enfasi dei bassi: %1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>Livello di inclinazione: %1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>Frequenza iniziale dell&apos;inclinazione: %1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>Frequenza di crossover: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>Frequenza passa-alto: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>Pendenza passa-alto: %1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>Frequenza minima di correzione: %1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>Filtro di fase: %1 gradi a %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>Filtro di fase: %1 gradi</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>Pendenza del crossover: %1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>Fattore Q del passa-basso: %1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>Frequenza massima di correzione: %1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>Il progetto non ha un profilo del dispositivo.</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>Il progetto non ha un contesto di misurazione.</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>Il progetto non contiene livelli per il profilo dei diffusori %1.</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>Il progetto non contiene alcuna correzione calcolata per il profilo dei diffusori %1. Calcolala prima dell&apos;esportazione.</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>Il progetto non contiene curve target per il profilo dei diffusori %1.</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>Il progetto non contiene misurazioni per il profilo dei diffusori %1.</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>Il progetto non contiene alcuna curva target per %1 nel profilo dei diffusori %2.</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>Il progetto non contiene alcuna misurazione di %1 nel profilo dei diffusori %2.</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>Il progetto non indica quali misurazioni usa il profilo dei diffusori %1.</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>Il progetto non contiene alcuna selezione dei diffusori per il profilo dei diffusori %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>Calcolo non riuscito</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>Impossibile calcolare le correzioni VYK: %1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>Guida al calcolo</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>Il calcolo è il passaggio in cui vengono create le curve di correzione VYK. Qui le impostazioni personalizzate che hai configurato nel passaggio precedente vengono applicate alle misurazioni reali nella stanza per regolare l&apos;uscita di ogni diffusore o subwoofer in modo che corrisponda il più possibile alla sua curva target.</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>Impossibile calcolare le correzioni VYK: le misurazioni di %1 non contengono alcun segnale. Controlla i collegamenti del microfono e dei diffusori e misura di nuovo %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>Guida alla configurazione</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>«Configura misurazioni» ti permette di indicare a VYK quali diffusori vuoi misurare e da quante posizioni. Per la maggior parte delle stanze consigliamo 5 posizioni di misura. Di più non significa necessariamente meglio.

Puoi creare fino a due configurazioni di misura. È utile se nella stanza avviene un cambiamento significativo che può modificarne la risposta acustica. Ad esempio, si può eseguire una serie di misurazioni con uno schermo di proiezione abbassato e un&apos;altra con lo schermo riavvolto. Oppure una serie con grandi tende chiuse e un&apos;altra con le tende aperte.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>Impossibile mostrare la configurazione: %1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>Impossibile applicare la configurazione: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>Connessione a %1 %2 in corso</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>Attendi, connessione in corso</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>Disconnessione da %1 %2 in corso</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>Attendi, annullamento della connessione in corso</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1 %2 sta cercando un aggiornamento firmware OTA</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>Nuovo firmware disponibile</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>Vuoi aggiornare dalla versione %1 alla versione %2?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>Aggiornamento del firmware da %1 a %2...</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>Aggiornamento di %1 %2 in corso</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>Attendi, aggiornamento in corso</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>In attesa del riavvio con la versione %1.</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>Attendi, riavvio del dispositivo in corso</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>Aggiornamento del dispositivo: %1%</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 richiede un aggiornamento firmware per funzionare con questa versione di VYK Solvane</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>Si è verificato un errore di rete</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Impossibile connettersi al dispositivo</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Si è verificato un errore interno</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Impossibile aggiornare il dispositivo</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>Connesso al dispositivo %1 %2</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>Connessione stabilita</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>Lettura della configurazione...</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>Connessione stabilita</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>Si è verificato un errore di connessione. Vuoi riprovare a connetterti al dispositivo?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>Impossibile inviare il messaggio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Connessione al dispositivo persa. Controlla le connessioni di rete.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>Guida al terminale dati</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>Lo strumento «Terminale dati» ti permette di inviare manualmente comandi a un dispositivo di destinazione e di riceverne le risposte.</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>Nessuna risposta entro %1 s.</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>Un comando termina con «;».</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>Il testo precedente è stato scartato.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Per iniziare a usare VYK, scegli un dispositivo nella colonna a sinistra. Se VYK non rileva alcun dispositivo, verifica che il computer sia sulla stessa rete dei dispositivi compatibili con VYK o che un dispositivo compatibile con VYK sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.<byte value="xd"/>
<byte value="xd"/>
Prima di continuare, assicurati di scollegare eventuali sistemi di controllo IP o RS-232.</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Per iniziare con la misura rapida, scegli un dispositivo nella colonna a sinistra. Se VYK non rileva alcun dispositivo, verifica che il computer sia sulla stessa rete dei dispositivi o che un dispositivo sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.<byte value="xd"/>
<byte value="xd"/>
Prima di continuare, assicurati di scollegare eventuali sistemi di controllo IP o RS-232.</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Scegli nella colonna a sinistra il dispositivo da cui vuoi rimuovere le impostazioni VYK. Se VYK non rileva alcun dispositivo, verifica che il computer sia sulla stessa rete dei dispositivi o che un dispositivo sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Per eseguire un aggiornamento firmware con VYK, scegli un dispositivo nella colonna a sinistra. Se VYK non rileva alcun dispositivo compatibile, verifica che il computer sia sulla stessa rete dei dispositivi di cui VYK può aggiornare il firmware, o che uno di questi dispositivi sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.</translation>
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
Scegli nella colonna a sinistra il dispositivo che vuoi abbinare. Se VYK non rileva alcun dispositivo, verifica che il dispositivo sia collegato al computer tramite un cavo USB.

Tutti i diffusori Keelson 90T escono dalla fabbrica configurati come diffusore «Sinistro» e cercano automaticamente un diffusore «Destro» a cui abbinarsi. Per configurare una coppia di 90T con VYK, devi impostarne uno come diffusore «Destro». I diffusori si possono abbinare solo se hanno anche lo stesso nome.

Se abbini più coppie di 90T, dovrai usare un nome diverso per ogni coppia aggiuntiva. Puoi dare ai diffusori Keelson 90T un nome personalizzato di massimo 14 caratteri, purché corrisponda a quello del diffusore a cui devono essere abbinati.

Se usi un numero dispari di diffusori (ad es. uno come canale centrale), segui i passaggi qui sotto, ma assegnagli un nome diverso nel menu di abbinamento, così non tenterà di abbinarsi al diffusore «Destro».

1. Collega entrambi i diffusori alla rete elettrica
2. Collega il portatile al diffusore posizionato come «Destro» con il cavo USB in dotazione
3. Fai clic sull&apos;icona del diffusore 90T
4. Nel menu a discesa imposta «Tipo» su «Destro»
5. Fai clic su «Applica modifiche»
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Scegli nella colonna a sinistra il dispositivo che vuoi controllare. Se VYK non rileva alcun dispositivo, verifica che il computer sia sulla stessa rete dei dispositivi o che un dispositivo sia collegato al computer tramite un cavo USB. Assicurati che i dispositivi siano collegati alla corrente e accesi.</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>Si è verificato un errore di rete. Controlla le connessioni di rete.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Impossibile connettersi al dispositivo</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Si è verificato un errore interno</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Impossibile aggiornare il dispositivo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>Crea un nuovo file VYK</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>Apri un file VYK esistente</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>Misura rapida</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>Ripristina equalizzazione</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>Strumento di abbinamento</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>Impossibile preparare i livelli: %1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>Impossibile salvare i livelli: %1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>Guida ai livelli dei diffusori</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>«Livelli dei diffusori» ti permette di regolare il livello target dell&apos;intero sistema e anche quello di ogni singolo diffusore del sistema, rispetto al livello target.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>Verifica misurazioni</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>Guida alla verifica delle misurazioni</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>«Verifica misurazioni» ti permette di visualizzare le misurazioni originali (non modificate) di ogni diffusore. Qui puoi anche scegliere di ripetere la misurazione di un singolo diffusore.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendi...</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>Guida alla misurazione</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>Il passaggio di misurazione riproduce una serie di segnali di prova attraverso ogni canale dei diffusori e registra il risultato, che servirà poi per calcolare le correzioni VYK. Questo processo viene ripetuto in più posizioni (per la maggior parte delle stanze consigliamo di misurare 5 posizioni).

Segui con attenzione le istruzioni sullo schermo durante questo processo. Le istruzioni variano a seconda del modello di microfono compatibile con VYK in uso. Seguendole otterrai correzioni VYK migliori.</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>Attendi, misurazione in corso...</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>Misurazione di %1 dalla posizione %2</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>i diffusori</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>la parte anteriore della stanza</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>il soffitto della stanza</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>l&apos;angolo posteriore sinistro della stanza</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>l&apos;angolo posteriore destro della stanza</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>una zona non valida della stanza</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>Misurazione dalla posizione %1</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>Nella posizione %1 tieni il microfono all&apos;altezza delle orecchie e puntalo direttamente verso il soffitto. Orienta la parte anteriore del microfono verso %2.</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>Misurazioni completate</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>Ripresa tra un momento...</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>Impossibile salvare le misurazioni: %1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>Misurazione non riuscita</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Rumore di fondo eccessivo o livello del volume insufficiente.</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK è pronto a misurare i ritardi relativi. Colloca il microfono nella posizione di ascolto principale e fai clic su «Riprendi».</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>Misurazione della distanza dei diffusori non riuscita: %1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS passerà ai ritardi relativi. Non è un problema: il sistema sarà comunque allineato correttamente nel tempo. Fai clic su «Continua» per proseguire.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>Il volume del subwoofer è troppo basso. Alzalo di circa %1 dB e riprova, oppure fai clic su «Continua» per proseguire.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>Il volume del subwoofer è troppo alto. Abbassalo di circa %1 dB e riprova, oppure fai clic su «Continua» per proseguire.</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>Ripresa della misurazione dalla posizione precedente.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK non è riuscito a completare la misurazione a causa di un grave problema audio. Controlla i collegamenti del microfono e dei diffusori.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Impossibile rilevare i dispositivi audio. Controlla le connessioni di rete.</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>La misurazione è in pausa; premi «Riprendi» per continuare</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>Tutte le posizioni sono state misurate. Fai clic su «Continua» per proseguire.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>Cerca un file di calibrazione</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>Errore del microfono</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>La selezione del microfono non è riuscita a elencare i microfoni disponibili. Ciò può accadere se in precedenza hai negato a VYK Solvane l&apos;accesso ai dispositivi di acquisizione audio o se l&apos;utente corrente non ha diritti sufficienti per concedere questa autorizzazione. Rivolgiti all&apos;amministratore di sistema per assistenza.</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>La selezione del microfono non è riuscita a configurare il microfono scelto. Il microfono potrebbe essere in uso da parte di un&apos;altra applicazione oppure essere stato scollegato. Premi «Aggiorna microfoni» e riprova.</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>File di calibrazione non trovato</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>Errore: impossibile scaricare il file di calibrazione</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>Guida alla selezione del microfono</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>La selezione del microfono indica al software VYK quale tipo di microfono stai usando. Questo passaggio è importante perché VYK tiene conto delle caratteristiche del singolo microfono nel calcolo delle curve di correzione.

Alcuni microfoni hanno un numero di serie di 6 cifre che consente al software VYK di scaricare curve di risposta molto precise per quello specifico microfono. Se hai uno di questi microfoni, inserisci il numero di serie riportato sia sul microfono sia sulla confezione, premi «Scarica» e VYK scaricherà automaticamente la curva di risposta del tuo microfono.</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>Il file non può essere aperto né letto.</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>Il file è danneggiato oppure appartiene a un microfono diverso da quello indicato dal suo nome.</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>La versione del file di calibrazione è più recente di questo programma. Cerca gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>Il file non è un file di calibrazione nel formato di questo programma (non si può usare un file di testo con frequenze e livelli).</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>Il file contiene molti più punti del file di calibrazione di qualsiasi microfono.</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>Nessuno dei punti del file è compreso tra 15 Hz e 20 kHz.</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>Il livello complessivo del file è molto al di fuori di quello di qualsiasi microfono di misura.</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>La risposta del file varia tra 15 Hz e 20 kHz più di quella di qualsiasi microfono di misura.</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>Il file alzerebbe o abbasserebbe la banda del subwoofer rispetto a quella dei diffusori più di quanto faccia qualsiasi microfono di misura.</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>File di calibrazione rifiutato</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>Il file di calibrazione %1 non può essere usato. %2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>Rilevate misurazioni incomplete</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>Il file che hai aperto contiene una misurazione incompleta.

Fai clic su OK per connetterti a un dispositivo e riprendere le misurazioni.</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>Impossibile aprire il file. La posizione del file non è stata trovata oppure il file è danneggiato.

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>Guida all&apos;apertura dei file</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>«Apri file» ti permette di aprire una misurazione e una correzione VYK salvate in precedenza.</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>Nessun segnale misurato</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>Le misurazioni di %1 in questo progetto non contengono alcun segnale, quindi non è possibile calcolarne una correzione. Controlla i collegamenti del microfono e dei diffusori e misura di nuovo %1.

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>Riproduci tono di identificazione</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>Guida allo strumento di abbinamento</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>Lo «Strumento di abbinamento» ti permette di impostare manualmente se il dispositivo funziona come diffusore sinistro o destro.</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>Seleziona il ruolo</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>Riproduzione del tono di identificazione</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>tono completato</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>Configurazione del ruolo</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>modifiche applicate</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>Premi «Continua» per andare alla schermata iniziale oppure «Annulla» per apportare altre modifiche.</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>Modifiche applicate</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Spegni e riaccendi il dispositivo audio e riprova</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connessione al dispositivo persa.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Aggiornamento non riuscito.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Regolazione automatica della fase:
allineamento della fase del subwoofer (o dei subwoofer) con i diffusori frontali sinistro e destro</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>Attendi, inizializzazione in corso...</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>Attendi, misurazione in corso...</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>Dalla posizione di ascolto principale, orienta il microfono in modo che la sua parte anteriore sia rivolta verso la parte anteriore della stanza</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK non è riuscito a completare la misurazione a causa di un grave problema audio. Controlla i collegamenti del microfono e dei diffusori.</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Rumore di fondo eccessivo o livello del volume insufficiente.</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>Ripresa della misurazione dalla posizione principale.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Impossibile rilevare i dispositivi audio. Controlla le connessioni di rete.</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>La regolazione automatica della fase è in pausa; premi «Riprendi» per continuare</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>Devi caricare le correzioni VYK nel dispositivo prima di regolare la fase.</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>È necessario caricare le correzioni VYK</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>Torna alla verifica</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>Regolazione della fase completata</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK ha ottimizzato la fase tra i canali frontali e il subwoofer (o i subwoofer) e ha caricato le impostazioni nel dispositivo audio.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>Guida alla regolazione automatica della fase</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>Il preamplificatore VEN e l&apos;amplificatore integrato VEN, usati con VYK Solvane, possono allineare la fase del subwoofer (o dei subwoofer) con i diffusori frontali sinistro e destro.

Collega un microfono di misura compatibile e collocalo nella posizione di ascolto principale. Premendo Avvia, il programma riproduce sweep di prova attraverso ogni subwoofer e ogni coppia di diffusori frontali, misura come si sommano con diverse impostazioni di fase, sceglie la combinazione migliore e carica le impostazioni di fase nel dispositivo.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>Misura rapida</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Diffusore</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Scatta un&apos;istantanea</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>Cancella istantanea</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>Il dispositivo connesso non offre nulla da misurare.</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Istantanea %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Connessione al dispositivo persa. Controlla le connessioni di rete.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>VYK non è riuscito a completare la misurazione a causa di un grave problema audio.</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>Il dispositivo selezionato non supporta la misura rapida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>Guida alla misura rapida</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>La misura rapida riproduce sweep continui su un diffusore e mostra la curva di risposta risultante, così puoi provare posizioni e impostazioni dei diffusori (ad esempio la fase e il livello di un subwoofer) osservando la risposta acustica.

La funzione istantanea mantiene la curva attuale nel grafico, così puoi confrontarla con le curve misurate dopo modifiche successive.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation>Stai per rimuovere tutte le impostazioni VYK da questo dispositivo. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>Attendi, rimozione delle impostazioni VYK dal dispositivo in corso: %1%</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>Impostazioni VYK rimosse.</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>I parametri di equalizzazione VYK sono stati rimossi dal dispositivo audio connesso.
Alcune regolazioni effettuate da VYK Solvane, come crossover, livelli e distanze, sono state mantenute.
Per rendere effettive le modifiche, spegni e riaccendi il dispositivo.
Fai clic su OK per tornare alla schermata di benvenuto.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connessione al dispositivo persa.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Spegni e riaccendi il dispositivo audio e riprova</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>Guida a «Rimuovi le impostazioni VYK dal dispositivo»</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>«Rimuovi le impostazioni VYK dal dispositivo» rimuove tutte le impostazioni VYK caricate in questo dispositivo.</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>Rimozione rifiutata</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>Impossibile rimuovere le impostazioni VYK da questo dispositivo: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visualizzatore di curve</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Crea un PDF dei risultati VYK</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Regolazione automatica della fase</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>Carica nel dispositivo</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>Caricamento disponibile</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane è pronto a caricare le correzioni nel dispositivo. Seleziona «Carica ora» per avviare il caricamento. Seleziona «Modifica impostazioni» per modificare la configurazione prima del caricamento. Seleziona «Verifica» per usare il visualizzatore di curve e l&apos;esportazione in PDF.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane è pronto a caricare le correzioni nel dispositivo. Seleziona «Carica ora» per avviare il caricamento. Seleziona «Verifica» per usare il visualizzatore di curve e l&apos;esportazione in PDF.</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>Guida alla verifica</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>La verifica mostra la correzione VYK prima che tu la carichi nel dispositivo.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Selezione dei diffusori</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>Impossibile preparare la selezione dei diffusori: %1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>Impossibile salvare la selezione dei diffusori: %1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>Guida alla selezione dei diffusori</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>La «Selezione dei diffusori» ti permette di indicare quali diffusori usare in ciascuno dei profili configurati nel passaggio precedente. Ad esempio, il profilo A può essere configurato per la riproduzione surround 7.1.4 con tutti i diffusori in crossover a 80 Hz verso un subwoofer, mentre il profilo B può essere configurato per la riproduzione a 2 canali sfruttando l&apos;intera gamma dei diffusori frontali senza subwoofer.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Profilo dei diffusori</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>Impossibile preparare i profili dei diffusori: %1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>Impossibile salvare i profili dei diffusori: %1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>Guida ai profili dei diffusori</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>I profili dei diffusori ti permettono di creare fino a quattro profili di sistema da caricare nei dispositivi che supportano più profili VYK. In questo modo puoi creare più scenari di correzione VYK. Ad esempio, il profilo A può essere configurato per la riproduzione surround 7.1.4 con tutti i diffusori in crossover a 80 Hz verso un subwoofer, mentre il profilo B può essere configurato per la riproduzione a 2 canali sfruttando l&apos;intera gamma dei diffusori frontali senza subwoofer.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>modalità demo</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Curve target</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>Impossibile preparare le curve target: %1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>Impossibile salvare le curve target: %1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>Guida alle curve target</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>«Regola curva target» ti permette di regolare il guadagno della stanza della curva target e di impostare la frequenza massima fino alla quale VYK applica le correzioni. Per i diffusori puoi regolare le frequenze di crossover, le pendenze e i fattori Q passa-basso. Per i subwoofer puoi regolare le frequenze di crossover, le pendenze e la frequenza minima a partire dalla quale VYK applica le correzioni.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>Aggiornamento in corso.
%1% completato.</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 aggiornato alla versione %2</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Aggiornamento firmware completato</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>Il tuo %1 è stato aggiornato alla versione %2.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Spegni e riaccendi il dispositivo audio e riprova</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connessione al dispositivo persa.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Aggiornamento non riuscito.</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>Guida all&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>Lo strumento «Aggiornamento firmware» ti permette di aggiornare manualmente il firmware di un dispositivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>Il file di aggiornamento scelto non è un file locale.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>Il caricamento è stato completato correttamente.</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>Caricamento annullato</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Il caricamento è stato annullato.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connessione al dispositivo persa.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Spegni e riaccendi il dispositivo audio e riprova</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>Guida al caricamento</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>Il caricamento invia le curve di correzione e le impostazioni VYK al dispositivo.</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>Caricamento rifiutato</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>Impossibile caricare la correzione: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>Guida al visualizzatore di curve</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>Il visualizzatore delle curve di misurazione e correzione ti permette di esaminare le curve di misurazione, le curve target e le curve di correzione VYK di ogni diffusore del sistema. Qui puoi sovrapporre tutte queste curve in un unico grafico o visualizzarle singolarmente attivandole e disattivandole.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Crea un PDF dei risultati VYK</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>Guida a «Crea un PDF dei risultati VYK»</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>«Crea un PDF dei risultati VYK» ti permette di salvare un file PDF con i dettagli delle correzioni VYK. Il PDF includerà i grafici delle curve di misurazione, delle curve target e delle curve di correzione VYK. Puoi scegliere se includere nel file PDF un grafico generale, i singoli gruppi di diffusori o le impostazioni.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>sconosciuto</translation>
    </message>
</context>
</TS>
