<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>Versión de la biblioteca: %1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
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
        <translation>Plano</translation>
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
        <translation>Restablecer el zoom del gráfico</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>Ampliar el gráfico</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>Reducir el gráfico</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>Frec. de cruce del subwoofer
(o frecuencia de corte inferior)</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>Pendiente de cruce</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>Factor Q del paso bajo</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>Frecuencia de corte superior</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>Frecuencia de paso alto (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>Pendiente de paso alto</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>Frecuencia mínima
de corrección (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Ajustes de todo el perfil</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>Detectar automáticamente (objetivo de todo el sistema)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>Ganancia de la sala (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>Frecuencia central de la ganancia de la sala (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>Refuerzo de graves (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>Frecuencia central del refuerzo de graves (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>Nivel de inclinación (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>Frecuencia inicial de la inclinación (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Bienvenido a VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane mide cómo su sala modela el sonido de sus altavoces y calcula una corrección para su procesador, para que lo que oye se acerque más a la grabación. Solo necesita un micrófono de medición y unos minutos.</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>Elija un modo:</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>El modo automático hace que VYK sea sencillo y le libera de ajustes y configuraciones complejas.</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>El modo profesional le da control total sobre VYK. Puede fijar niveles y puntos de cruce, ajustar las frecuencias de paso bajo y de corrección máxima, configurar y nombrar varios perfiles de altavoces, y mucho más.</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>Espere mientras se realiza el cálculo</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>Cálculo cancelado</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>Medición A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>Medición B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>Medición C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>Medición D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>Número de posiciones</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>Altura 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Altura 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>Altura 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>Amplificador frontal</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>Amplificador surround</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>Amplificador surround trasero</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>Amplificador de altura 2</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Altavoces frontales</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Altavoces wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Altavoces centrales</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Altavoces surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Altavoces surround traseros</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Altavoces de altura 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Altavoces de altura 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Altavoces de altura 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Subwoofers</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>Altavoces de techo delanteros</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>Altavoces de techo centrales</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>Altavoces de techo traseros</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>Altavoces Dolby delanteros</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>Altavoces Dolby centrales</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>Altavoces Dolby traseros</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>Altavoces de pared delanteros</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>Altavoces de pared traseros</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>Surround trasero (zona principal)</translation>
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
        <translation>Surround trasero</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>Zona 2 bajo demanda</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>Frontal wide</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>Frontal (biamplificación)</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>Amplificador de altura 1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>Un subwoofer</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>Dos (mono)</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>Dos (estéreo)</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Izquierdo y derecho</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Solo izquierdo</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Solo derecho</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>Puente mono</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>Puente estéreo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Pies/pulgadas</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>Altura (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>Surround trasero (sin Atmos)</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>Distancia del frontal izquierdo</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canal 1 (altavoz)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canal 2 (altavoz)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canal 1 (sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canal 2 (sub)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Ajustes de todo el perfil</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>Introduzca su código de acceso</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>Introduzca un código de acceso</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visor de curvas</translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>Mostrar todas las posiciones (sin modificar)</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>Mostrar combinada (sin modificar)</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>Mostrar combinada (con ajuste de nivel)</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>Mostrar combinada (con gestión de graves y ajuste de nivel)</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>Mostrar curva objetivo</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>Mostrar curva corregida</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>Mostrar ajuste de VYK</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>Terminal de datos</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>Iniciar VYK</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>Elija un dispositivo</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>Esta pantalla no está disponible.</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>Elija una ubicación para la exportación</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>Archivos PDF %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>Espere mientras se exporta el PDF</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>Seleccione el archivo de actualización para %1</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>Archivos de actualización de firmware %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>Seleccione un perfil para revisar:</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>Seleccione el perfil que desea ajustar:</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>Seleccione una medición:</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>Otras herramientas</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Bienvenido a VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane mide cómo su sala colorea el sonido de su receptor, amplificador, altavoces inalámbricos o subwoofer, y calcula la corrección que lo devuelve al objetivo que elija. Inicie un proyecto nuevo para medir la sala en varias posiciones de escucha, o abra uno guardado para continuar donde lo dejó.</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>Mantenga el micrófono de medición a la altura de los oídos, apuntando al techo, y mantenga la sala en silencio mientras suenan los barridos. Las herramientas de la izquierda miden rápidamente sin proyecto, eliminan una corrección del dispositivo, emparejan altavoces o actualizan el firmware.</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>Medición combinada
(con ajuste de nivel)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>Medición con gestión de graves</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva objetivo</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Ajuste de VYK
(curva de ecualización)</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>Medición combinada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Pies/pulgadas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>Frecuencia de fase</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>Detectar automáticamente (objetivo de todo el sistema y todos los canales)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Ajustes de todo el perfil</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>Detectar automáticamente (nivel de todo el sistema)</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>Detectar automáticamente (nivel de todo el sistema y todos los canales)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation> (obligatorio)</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>Buscando dispositivos</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>No se encontró ningún micrófono. Compruebe que hay un micrófono compatible con VYK conectado a su ordenador mediante un cable USB y pulse «Actualizar micrófonos».</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>No se encontraron números de serie. Introduzca un número de serie a continuación.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>Medición</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>Revisar mediciones</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>Selección del micrófono</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>Seleccione un micrófono</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>Actualizar micrófonos</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>Seleccione el número de serie que coincide con el que figura en el micrófono</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>Si VYK no muestra el número de serie de su micrófono compatible con VYK, introdúzcalo a continuación para descargar su archivo de calibración, o busque un archivo de calibración existente (%1).</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>Introduzca un número de serie de 6 dígitos</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>Descarga web</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>Use este enlace para descargar un archivo de calibración si el botón de descarga automática de esta página no funciona correctamente.</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>Elija un archivo de calibración para abrir</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>Archivos de calibración %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>El modo de desarrollador no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>Abriendo el archivo</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>Espere mientras se abre el archivo</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>Herramienta de emparejamiento</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>Ajuste automático de fase</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>Los cambios se aplicarán al reiniciar la aplicación</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>Elija un modo:
· El modo automático mantiene VYK sencillo y le libera de ajustes y configuraciones complejas.
· El modo profesional le da control total sobre VYK. Puede fijar niveles y puntos de cruce, ajustar las frecuencias de paso bajo y las frecuencias de corrección máxima y mínima, configurar y nombrar varios conjuntos de mediciones y perfiles de altavoces, y mucho más.</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>Activa el modo demo, que permite conectarse a dispositivos de demostración. Debe reiniciar la aplicación para que este cambio surta efecto.</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>Elija el idioma que desee. Debe reiniciar la aplicación para que el cambio de idioma surta efecto.</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>Activa el análisis para mejorar las futuras versiones de VYK Solvane.</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>Active «Actualización beta» para recibir avisos de las nuevas versiones beta de la aplicación. Deje este ajuste desactivado para recibir avisos solo de las versiones más estables de la aplicación.</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>Modo VYK</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>Actualización beta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>Modo profesional</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>Frecuencia máxima
de corrección (Hz)</translation>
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
        <translation>Introduzca un valor</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>Medición rápida</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>Usar las correcciones de VYK</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>Nivel: %1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>Seleccione un dispositivo %1 %2 para continuar</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Elija en la columna de la izquierda el dispositivo %1 %2 al que desea volver a conectarse. Si no se ha detectado ningún dispositivo, compruebe que su ordenador está en la misma red que sus dispositivos compatibles con VYK o que hay un dispositivo compatible con VYK conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>El programa funciona en escritorios Linux, con sus menús dentro de la ventana principal.</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>Los dispositivos de demostración le permiten probar cada paso sin hardware.</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>Los proyectos se pueden abrir desde el escritorio pasándolos al programa.</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>Medición rápida de una sola posición de escucha.</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>Ajuste de fase entre el subwoofer y los altavoces principales.</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>Perfiles de altavoces: guarde varias correcciones para una misma sala y cambie entre ellas.</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>Las curvas objetivo se pueden editar punto por punto.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation>Volver a medir</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>Restablecer ecualización</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Resumen y carga</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>Gracias por usar Velqor Room Correction (VYK). Si sus mediciones están completas, puede cargar los resultados en su dispositivo. Además, puede ver sus curvas de medición y de corrección o guardarlas en un PDF para consultarlas fácilmente más adelante.</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Selección de altavoces</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Perfil de altavoces</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>Cambiar nombre: </translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.er orden</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º orden</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.er orden</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.º orden</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.º orden</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.º orden</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.º orden</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.º orden</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9.º orden</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.º orden</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11.º orden</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12.º orden</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13.º orden</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14.º orden</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15.º orden</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16.º orden</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Frontal izquierdo</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Frontal derecho</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>Wide izquierdo</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>Wide derecho</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>Surround izquierdo</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>Surround derecho</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>Surround trasero izquierdo</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>Surround trasero derecho</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>Altura 1 izquierdo</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>Altura 1 derecho</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>Altura 2 izquierdo</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>Altura 2 derecho</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>Altura 3 izquierdo</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>Altura 3 derecho</translation>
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
        <translation>Subwoofer izquierdo</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>Subwoofer derecho</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>Woofer izquierdo</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>Woofer derecho</translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation>Keelson 90T - Izquierdo</translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation>Keelson 90T - Derecho</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canal 1 (altavoz)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canal 2 (altavoz)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canal 1 (sub)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canal 2 (sub)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Altavoces frontales</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Altavoces wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Altavoces centrales</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Altavoces surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Altavoces surround traseros</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Altavoces de altura 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Altavoces de altura 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Altavoces de altura 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Subwoofers</translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation>Keelson(s) 90T</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Altura 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>Dispositivos compatibles</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>Seleccione una marca de la lista de arriba.</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>Curvas objetivo</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>Cargando en</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>Cargado en</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Carga completada</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>Preparando el dispositivo: %1 %</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>Terminal de datos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Dispositivos compatibles</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>Asistencia del producto</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>Elija una carpeta donde guardar</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>Archivos VYK3 %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>Elija un archivo para abrir</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>Ajustes avanzados de VYK</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Resumen y carga</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>Seleccionar micrófono</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>Medir el sistema</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>Revisar mediciones</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva objetivo</translation>
    </message>
</context>
<context>
    <name>qprompt</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>qsub_screen</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pausando</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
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
        <translation>Mostrar portada</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>Mostrar gráfico(s)</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>Mostrar ajustes del perfil de altavoces</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>Mostrar selección de altavoces</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>Mostrar ajustes de nivel</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>Mostrar ajustes de la curva objetivo</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>Introduzca un nombre para el archivo: un nombre necesita algo más que espacios y puntos antes de «%1».</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">Error: no se puede guardar el archivo</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>Abriendo un archivo nuevo</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>Se abrirá un archivo nuevo. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>Cerrando el archivo</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>Cerrando la aplicación</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>¿Desea eliminar también el propio archivo?</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>No se pueden buscar actualizaciones</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>No se pudieron buscar actualizaciones porque se produjo un error. Informe de este error.</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta está actualizado</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>Tiene la última versión de VYK Solvane Beta, %1</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane está actualizado</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>Tiene la última versión de VYK Solvane, %1</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>No se pueden buscar actualizaciones. Compruebe su conexión de red o vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>Hay una copia de autoguardado</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>¿Guardar o descartar el progreso?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>El proyecto contiene valores que un archivo de proyecto no puede guardar.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>Permiso denegado: no se puede escribir en el archivo o en su carpeta.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>El archivo es demasiado grande para el disco.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>No se pudo leer el proyecto recuperado.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>Trabajo sin guardar en un proyecto nuevo que nunca se ha guardado.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>Trabajo sin guardar en un proyecto nuevo que nunca se ha guardado, del %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>Trabajo sin guardar en el proyecto %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>Trabajo sin guardar en el proyecto %1, del %2.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane guarda ahí sus propias copias del trabajo sin guardar y las sustituye o elimina por sí mismo. Elija otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>El archivo %1 es una copia de trabajo sin guardar que VYK Solvane conserva para sí mismo y que sustituye o elimina por sí mismo. Guarde el trabajo con otro nombre cuando VYK Solvane lo ofrezca al iniciarse, o abra una copia del archivo guardada en otra carpeta.</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>El archivo %1 no contiene ningún proyecto. VYK Solvane conserva este archivo para sí mismo.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>VYK Solvane conserva este archivo para sí mismo. Elija otro nombre u otra carpeta.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>Actualización beta disponible</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Hay una actualización beta disponible para VYK Solvane. Pulse «Descargar» para actualizar de la versión %1 a la versión %2.</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Hay una actualización disponible para VYK Solvane. Pulse «Descargar» para actualizar de la versión %1 a la versión %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane no puede escribir en la carpeta %1. La configuración, los archivos recientes y la recuperación tras un fallo están desactivados hasta que pueda hacerlo.</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane no puede escribir su archivo de registro %1. El registro solo se muestra en la consola.</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>No se puede escribir en la carpeta</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>No se pudo crear el informe.</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>El destino no es un archivo local: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>No se pudo crear el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>No se pudo crear el informe: %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Curva objetivo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Curva de EQ</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Nivel (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>Ajustes del perfil de altavoces</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 usa %3</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>Lista de altavoces activados</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>Ajustes de nivel</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>Nivel de todo el perfil: %1 dB</translation>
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
        <translation>Ajustes de la curva objetivo</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>Ganancia de la sala: %1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>Frecuencia central de la ganancia de la sala: %1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>Refuerzo de graves: %1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>Frecuencia central del refuerzo de graves: %1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>Nivel de inclinación: %1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>Frecuencia inicial de la inclinación: %1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>Frecuencia de cruce: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>Frecuencia de paso alto: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>Pendiente de paso alto: %1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>Frecuencia mínima de corrección: %1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>Filtro de fase: %1 grados a %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>Filtro de fase: %1 grados</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>Pendiente de cruce: %1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>Factor Q del paso bajo: %1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>Frecuencia máxima de corrección: %1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>El proyecto no tiene perfil de dispositivo.</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>El proyecto no tiene contexto de medición.</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>El proyecto no contiene niveles para el perfil de altavoces %1.</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>El proyecto no contiene ninguna corrección calculada para el perfil de altavoces %1. Calcúlela antes de exportar.</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>El proyecto no contiene curvas objetivo para el perfil de altavoces %1.</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>El proyecto no contiene mediciones para el perfil de altavoces %1.</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>El proyecto no contiene ninguna curva objetivo para %1 en el perfil de altavoces %2.</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>El proyecto no contiene ninguna medición de %1 en el perfil de altavoces %2.</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>El proyecto no indica qué mediciones usa el perfil de altavoces %1.</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>El proyecto no contiene ninguna selección de altavoces para el perfil de altavoces %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>Error en el cálculo</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>No se pudieron calcular las correcciones de VYK: %1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>Ayuda sobre el cálculo</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>El cálculo es el paso en el que se crean sus curvas de corrección de VYK. En él, los ajustes personalizados que configuró en el paso anterior se aplican a sus mediciones reales en la sala para ajustar la salida de cada altavoz o subwoofer de modo que se acerque lo más posible a su curva objetivo.</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>No se pudieron calcular las correcciones de VYK: las mediciones de %1 no contienen señal. Compruebe las conexiones del micrófono y de los altavoces y vuelva a medir %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>Ayuda sobre la configuración</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>«Configurar mediciones» le permite indicar a VYK qué altavoces desea medir y desde cuántas posiciones. Para la mayoría de las salas recomendamos 5 posiciones de medición. Más no siempre es mejor.

Puede crear hasta dos configuraciones de medición. Esto resulta útil si en la sala se produce un cambio importante que pueda alterar su respuesta acústica. Por ejemplo, puede tomar un conjunto de mediciones con una pantalla de proyección desplegada y otro con la pantalla recogida. O bien, un conjunto con unas cortinas grandes cerradas y otro con las cortinas abiertas.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>No se pudo mostrar la configuración: %1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>No se pudo aplicar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>Conectando con %1 %2</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>Espere mientras se establece la conexión</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>Desconectando de %1 %2</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>Espere mientras se cancela la conexión</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1 %2 está buscando una actualización de firmware OTA</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>Nuevo firmware disponible</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>¿Desea actualizar de la versión %1 a la versión %2?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>Actualizando el firmware de %1 a %2...</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>Actualizando %1 %2</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>Espere mientras se realiza la actualización</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>Esperando a que se reinicie con la versión %1.</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>Espere mientras se reinicia el dispositivo</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>Actualizando el dispositivo: %1 %</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 necesita una actualización de firmware para funcionar con esta versión de VYK Solvane</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>Se ha producido un error de red</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>No se puede conectar con el dispositivo</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Se ha producido un error interno</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>No se puede actualizar el dispositivo</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>Conectado al dispositivo %1 %2</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>Consultando la configuración...</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>Se ha producido un error de conexión. ¿Desea volver a intentar conectarse al dispositivo?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>No se pudo enviar el mensaje</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Se perdió la conexión con el dispositivo. Compruebe las conexiones de red.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>Ayuda sobre el terminal de datos</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>La herramienta «Terminal de datos» le permite enviar comandos manualmente a un dispositivo de destino y recibir sus respuestas.</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>Sin respuesta en %1 s.</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>Un comando termina con «;».</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>Se ha descartado el texto anterior.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Para empezar a usar VYK, elija un dispositivo en la columna de la izquierda. Si VYK no detecta ningún dispositivo, compruebe que su ordenador está en la misma red que sus dispositivos compatibles con VYK o que hay un dispositivo compatible con VYK conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.<byte value="xd"/>
<byte value="xd"/>
Antes de continuar, asegúrese de desconectar cualquier sistema de control IP o RS-232.</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Para empezar con la medición rápida, elija un dispositivo en la columna de la izquierda. Si VYK no detecta ningún dispositivo, compruebe que su ordenador está en la misma red que sus dispositivos o que hay un dispositivo conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.<byte value="xd"/>
<byte value="xd"/>
Antes de continuar, asegúrese de desconectar cualquier sistema de control IP o RS-232.</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Elija en la columna de la izquierda el dispositivo del que desea eliminar los ajustes de VYK. Si VYK no detecta ningún dispositivo, compruebe que su ordenador está en la misma red que sus dispositivos o que hay un dispositivo conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Para realizar una actualización de firmware con VYK, elija un dispositivo en la columna de la izquierda. Si VYK no detecta ningún dispositivo compatible, compruebe que su ordenador está en la misma red que sus dispositivos actualizables con VYK o que hay un dispositivo actualizable con VYK conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.</translation>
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
Elija en la columna de la izquierda el dispositivo que desea emparejar. Si VYK no detecta ningún dispositivo, compruebe que su dispositivo está conectado a su ordenador mediante un cable USB.

Todos los altavoces Keelson 90T salen de fábrica configurados como altavoz «Izquierdo» y buscan automáticamente un altavoz «Derecho» con el que emparejarse. Para configurar un par de 90T con VYK, debe configurar uno de ellos como altavoz «Derecho». Los altavoces solo se pueden emparejar si además tienen el mismo nombre.

Si empareja varios pares de 90T, deberá usar un nombre distinto para cada par adicional. Puede dar a sus altavoces Keelson 90T un nombre personalizado de hasta 14 caracteres, siempre que coincida con el del altavoz con el que se va a emparejar.

Si usa un número impar de altavoces (p. ej., uno como canal central), siga los pasos siguientes, pero asígnele un nombre distinto en el menú de emparejamiento para que no intente emparejarse con el altavoz «Derecho».

1. Conecte ambos altavoces a la red eléctrica
2. Conecte su portátil al altavoz que colocó en la posición «Derecho» mediante el cable USB suministrado
3. Haga clic en el icono del altavoz 90T
4. En el menú desplegable, ajuste «Tipo» a «Derecho»
5. Haga clic en «Aplicar cambios»
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Elija en la columna de la izquierda el dispositivo que desea controlar. Si VYK no detecta ningún dispositivo, compruebe que su ordenador está en la misma red que sus dispositivos o que hay un dispositivo conectado a su ordenador mediante un cable USB. Asegúrese de que los dispositivos estén enchufados y encendidos.</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>Se ha producido un error de red. Compruebe sus conexiones de red.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>No se puede conectar con el dispositivo</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Se ha producido un error interno</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>No se puede actualizar el dispositivo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>Crear un archivo VYK nuevo</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>Abrir un archivo VYK existente</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>Medición rápida</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>Restablecer ecualización</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>Herramienta de emparejamiento</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>No se pudieron preparar los niveles: %1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>No se pudieron guardar los niveles: %1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>Ayuda sobre los niveles de los altavoces</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>«Niveles de los altavoces» le permite ajustar el nivel objetivo del sistema en su conjunto y también el de cada altavoz del sistema, en relación con el nivel objetivo.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>Revisar mediciones</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>Ayuda sobre la revisión de mediciones</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>«Revisar mediciones» le permite ver las mediciones originales (sin modificar) de cada altavoz. Aquí también puede elegir volver a medir un altavoz concreto.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>Ayuda sobre la medición</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>El paso de medición reproduce una serie de tonos por cada canal de altavoz y graba el resultado para usarlo después al calcular las correcciones de VYK. Este proceso se repite en varias posiciones (para la mayoría de las salas recomendamos medir 5 posiciones).

Preste mucha atención a las instrucciones en pantalla durante este proceso. Estas instrucciones varían según el modelo de micrófono compatible con VYK que se utilice. Si sigue estas instrucciones, obtendrá mejores correcciones de VYK.</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>Espere mientras se mide...</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>Midiendo %1 desde la posición %2</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>los altavoces</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>la parte delantera de la sala</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>el techo de la sala</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>la esquina trasera izquierda de la sala</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>la esquina trasera derecha de la sala</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>una zona no válida de la sala</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>Midiendo desde la posición %1</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>En la posición %1, sostenga el micrófono a la altura de los oídos y apúntelo directamente hacia el techo. Oriente la parte frontal del micrófono hacia %2.</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>Mediciones completadas</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>Se reanudará en un momento...</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>No se pudieron guardar las mediciones: %1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>Error en la medición</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Ruido de fondo excesivo o nivel de volumen insuficiente.</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK está listo para medir los retardos relativos. Coloque el micrófono en la posición de escucha principal y haga clic en «Reanudar».</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>Error en la medición de la distancia de los altavoces: %1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS pasará a usar retardos relativos. No es ningún problema: su sistema quedará correctamente alineado en el tiempo. Haga clic en «Continuar» para seguir.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>El volumen de su subwoofer es demasiado bajo. Súbalo unos %1 dB y vuelva a intentarlo, o haga clic en «Continuar» para seguir.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>El volumen de su subwoofer es demasiado alto. Bájelo unos %1 dB y vuelva a intentarlo, o haga clic en «Continuar» para seguir.</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>Continuando la medición desde la posición anterior.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK no pudo completar la medición debido a un problema de audio grave. Compruebe las conexiones del micrófono y de los altavoces.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>No se pudieron detectar dispositivos de audio. Compruebe las conexiones de red.</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>La medición está en pausa; pulse «Reanudar» para continuar</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>Todas las posiciones están medidas. Haga clic en «Continuar» para seguir.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>Buscar un archivo de calibración</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>Error del micrófono</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>La selección del micrófono no pudo enumerar los micrófonos disponibles. Esto puede deberse a que haya denegado anteriormente a VYK Solvane el acceso a los dispositivos de captura de audio o a que el usuario actual no tenga permisos suficientes para conceder este acceso. Póngase en contacto con el administrador del sistema para obtener ayuda.</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>La selección del micrófono no pudo configurar el micrófono elegido. Es posible que otra aplicación esté usando el micrófono o que se haya desconectado. Pulse «Actualizar micrófonos» y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>No se encontró el archivo de calibración</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>Error: no se puede descargar el archivo de calibración</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>Ayuda sobre la selección del micrófono</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>La selección del micrófono indica al software VYK qué tipo de micrófono está usando. Este paso es importante porque VYK tiene en cuenta el comportamiento de cada micrófono al calcular las curvas de corrección.

Algunos micrófonos tienen un número de serie de 6 dígitos que permite al software VYK descargar curvas de respuesta muy precisas de ese micrófono concreto. Si tiene uno de estos micrófonos, introduzca el número de serie que figura tanto en el propio micrófono como en la caja del producto, pulse «Descargar» y VYK descargará automáticamente la curva de respuesta de su micrófono.</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>No se puede abrir ni leer el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>El archivo está dañado o pertenece a un micrófono distinto del que indica su nombre.</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>La versión del archivo de calibración es más reciente que este programa. Busque actualizaciones.</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>El archivo no es un archivo de calibración en el formato de este programa (no se puede usar un archivo de texto con frecuencias y niveles).</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>El archivo contiene muchos más puntos que el archivo de calibración de cualquier micrófono.</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>Ninguno de los puntos del archivo se encuentra entre 15 Hz y 20 kHz.</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>El nivel global del archivo queda muy lejos del de cualquier micrófono de medición.</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>La respuesta del archivo varía más entre 15 Hz y 20 kHz que la de cualquier micrófono de medición.</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>El archivo subiría o bajaría la banda del subwoofer respecto a la de los altavoces más de lo que lo hace cualquier micrófono de medición.</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>Archivo de calibración rechazado</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>No se puede usar el archivo de calibración %1. %2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>Se detectaron mediciones incompletas</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>El archivo que ha abierto contiene una medición incompleta.

Haga clic en Aceptar para conectarse a un dispositivo y reanudar las mediciones.</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>No se puede abrir el archivo. No se encuentra la ubicación del archivo o el archivo está dañado.

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>Ayuda sobre abrir archivos</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>«Abrir archivo» le permite abrir una medición y corrección de VYK guardadas anteriormente.</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>No se midió ninguna señal</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>Las mediciones de %1 en este proyecto no contienen señal, por lo que no se puede calcular ninguna corrección a partir de ellas. Compruebe las conexiones del micrófono y de los altavoces y vuelva a medir %1.

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>Reproducir tono de identificación</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>Ayuda sobre la herramienta de emparejamiento</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>La «Herramienta de emparejamiento» le permite asignar manualmente a su dispositivo el papel de altavoz izquierdo o derecho.</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>Seleccione el papel</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>Reproduciendo tono de identificación</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>tono finalizado</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>Configurando el papel</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>cambios aplicados</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>Pulse «Continuar» para ir a la pantalla de inicio o «Cancelar» para hacer más cambios.</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>Cambios aplicados</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Apague y vuelva a encender el dispositivo de audio e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Se perdió la conexión con el dispositivo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Error en la actualización.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Ajuste automático de fase:
alineación de la fase de su(s) subwoofer(s) con los altavoces frontales izquierdo y derecho</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>Espere mientras se inicializa...</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>Espere mientras se mide...</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>En la posición de escucha principal, oriente el micrófono de modo que su parte frontal apunte hacia la parte delantera de la sala</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK no pudo completar la medición debido a un problema de audio grave. Compruebe las conexiones del micrófono y de los altavoces.</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Ruido de fondo excesivo o nivel de volumen insuficiente.</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>Continuando la medición desde la posición principal.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>No se pudieron detectar dispositivos de audio. Compruebe las conexiones de red.</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>El ajuste automático de fase está en pausa; pulse «Reanudar» para continuar</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>Debe cargar las correcciones de VYK en su dispositivo antes de ajustar la fase.</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>Es necesario cargar las correcciones de VYK</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Cargar ahora</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>Volver a la revisión</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>Ajuste de fase completado</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK ha optimizado la fase entre sus canales frontales y su(s) subwoofer(s) y ha cargado los ajustes en su dispositivo de audio.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>Ayuda sobre el ajuste automático de fase</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>El preamplificador VEN y el amplificador integrado VEN, usados con VYK Solvane, pueden ajustar la fase de su(s) subwoofer(s) con los altavoces frontales izquierdo y derecho.

Conecte un micrófono de medición compatible y colóquelo en la posición de escucha principal. Al pulsar Iniciar, el programa reproduce barridos de prueba por cada subwoofer y cada par de altavoces frontales, mide cómo se suman con varios ajustes de fase, elige la mejor combinación y carga los ajustes de fase en su dispositivo.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>Medición rápida</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Tomar una instantánea</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>Borrar instantánea</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>El dispositivo conectado no ofrece nada que medir.</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Instantánea %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Se perdió la conexión con el dispositivo. Compruebe las conexiones de red.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>VYK no pudo completar la medición debido a un problema de audio grave.</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>El dispositivo seleccionado no admite la medición rápida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>Ayuda sobre la medición rápida</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>La medición rápida reproduce barridos continuos por un altavoz y muestra la curva de respuesta resultante, para que pueda probar posiciones y ajustes de los altavoces (por ejemplo, la fase y el nivel de un subwoofer) mientras observa la respuesta acústica.

La función de instantánea mantiene la curva actual en el gráfico, para que pueda compararla con las curvas medidas tras cambios posteriores.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation>Está a punto de eliminar todos los ajustes de VYK de este dispositivo. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>Espere mientras se eliminan los ajustes de VYK del dispositivo: %1 %</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>Ajustes de VYK eliminados.</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>Los parámetros de ecualización de VYK se han eliminado del dispositivo de audio conectado.
Se han conservado algunos ajustes realizados por VYK Solvane, como los cruces, los niveles y las distancias.
Para que los cambios surtan efecto, debe apagar y volver a encender el dispositivo.
Haga clic en Aceptar para volver a la pantalla de bienvenida.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Se perdió la conexión con el dispositivo.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Apague y vuelva a encender el dispositivo de audio e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>Ayuda sobre «Eliminar los ajustes de VYK del dispositivo»</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>«Eliminar los ajustes de VYK del dispositivo» elimina todos los ajustes de VYK que se hayan cargado en este dispositivo.</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>Eliminación rechazada</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>No se pudieron eliminar los ajustes de VYK de este dispositivo: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visor de curvas</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Crear un PDF de los resultados de VYK</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Ajuste automático de fase</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>Cargar en su dispositivo</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>Carga disponible</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane está listo para cargar las correcciones en su dispositivo. Seleccione «Cargar ahora» para iniciar la carga. Seleccione «Modificar ajustes» para editar la configuración antes de cargarla. Seleccione «Revisar» para usar el visor de curvas y la exportación a PDF.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Cargar ahora</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Modificar ajustes</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane está listo para cargar las correcciones en su dispositivo. Seleccione «Cargar ahora» para iniciar la carga. Seleccione «Revisar» para usar el visor de curvas y la exportación a PDF.</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>Ayuda sobre la revisión</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>La revisión muestra la corrección de VYK antes de que la cargue en su dispositivo.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Selección de altavoces</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>No se pudo preparar la selección de altavoces: %1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>No se pudo guardar la selección de altavoces: %1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>Ayuda sobre la selección de altavoces</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>«Selección de altavoces» le permite indicar qué altavoces se usan en cada uno de los perfiles configurados en el paso anterior. Por ejemplo, el perfil A puede configurarse para reproducción envolvente de 7.1.4 canales con todos los altavoces cruzados a un subwoofer a 80 Hz, mientras que el perfil B puede configurarse para reproducción de 2 canales con toda la gama de frecuencias de los altavoces frontales y sin subwoofer.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Perfil de altavoces</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>No se pudieron preparar los perfiles de altavoces: %1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>No se pudieron guardar los perfiles de altavoces: %1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>Ayuda sobre los perfiles de altavoces</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>Los perfiles de altavoces le permiten crear hasta cuatro perfiles del sistema que se pueden cargar en dispositivos compatibles con varios perfiles de VYK. Así puede crear varios escenarios de corrección de VYK. Por ejemplo, el perfil A puede configurarse para reproducción envolvente de 7.1.4 canales con todos los altavoces cruzados a un subwoofer a 80 Hz, mientras que el perfil B puede configurarse para reproducción de 2 canales con toda la gama de frecuencias de los altavoces frontales y sin subwoofer.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>modo demo</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Curvas objetivo</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>No se pudieron preparar las curvas objetivo: %1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>No se pudieron guardar las curvas objetivo: %1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>Ayuda sobre las curvas objetivo</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>«Ajustar la curva objetivo» le permite ajustar la ganancia de la sala de la curva objetivo y fijar la frecuencia máxima hasta la que VYK aplica correcciones. Para los altavoces puede ajustar los cruces, las pendientes y los factores Q de paso bajo. Para los subwoofers puede ajustar los cruces, las pendientes y la frecuencia mínima a partir de la cual VYK aplica correcciones.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>Actualización en curso.
%1 % completado.</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 actualizado a %2</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Actualización de firmware completada</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>Su %1 se ha actualizado a %2.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Apague y vuelva a encender el dispositivo de audio e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Se perdió la conexión con el dispositivo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Error en la actualización.</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>Ayuda sobre la actualización de firmware</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>La herramienta «Actualización de firmware» le permite actualizar manualmente el firmware de un dispositivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>El archivo de actualización elegido no es un archivo local.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>Carga completada</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>La carga se ha completado correctamente.</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>Carga cancelada</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Se ha cancelado la carga.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Se perdió la conexión con el dispositivo.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Apague y vuelva a encender el dispositivo de audio e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>Ayuda sobre la carga</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>La carga envía las curvas de corrección y los ajustes de VYK a su dispositivo.</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>Carga rechazada</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>No se puede cargar la corrección: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>Ayuda sobre el visor de curvas</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>El visor de curvas de medición y corrección le permite revisar las curvas de medición, las curvas objetivo y las curvas de corrección de VYK de cada altavoz de su sistema. Aquí puede superponer todas estas curvas en un mismo gráfico o ver cada una por separado activando y desactivando las curvas.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Crear un PDF de los resultados de VYK</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>Ayuda sobre «Crear un PDF de los resultados de VYK»</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>«Crear un PDF de los resultados de VYK» le permite guardar un archivo PDF con los detalles de las correcciones de VYK. Este PDF incluirá gráficos de las curvas de medición, las curvas objetivo y las curvas de corrección de VYK. Puede elegir si desea incluir en el archivo PDF un gráfico general, los grupos de altavoces por separado o los ajustes.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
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
        <translation>desconocido</translation>
    </message>
</context>
</TS>
