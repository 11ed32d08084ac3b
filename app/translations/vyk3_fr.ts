<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>Version de la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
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
        <translation>Plat</translation>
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
        <translation>Réinitialiser le zoom du graphique</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>Agrandir le graphique</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>Réduire le graphique</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>Fréq. de coupure du caisson
(ou extension dans le grave)</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>Pente de coupure</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>Facteur Q du passe-bas</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>Fréquence de coupure haute</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>Fréquence passe-haut (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>Pente passe-haut</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>Fréquence de correction
minimale (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Réglages communs au profil</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>Détection automatique (cible de tout le système)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>Gain de la pièce (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>Fréquence centrale du gain de la pièce (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>Renforcement des graves (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>Fréquence centrale du renforcement des graves (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>Niveau d&apos;inclinaison (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>Fréquence de début de l&apos;inclinaison (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Bienvenue dans VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane mesure la façon dont votre pièce façonne le son de vos enceintes et calcule une correction pour votre processeur, afin que ce que vous entendez se rapproche de l&apos;enregistrement. Un micro de mesure et quelques minutes suffisent.</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>Veuillez choisir un mode&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>Le mode automatique rend VYK simple et vous libère des réglages et ajustements complexes.</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>Le mode professionnel vous donne le contrôle total de VYK. Vous pouvez régler les niveaux et les points de coupure, ajuster les fréquences passe-bas et de correction maximale, configurer et nommer plusieurs profils d&apos;enceintes, et bien plus.</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>Veuillez patienter pendant le calcul</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>Calcul annulé</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>Mesure A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>Mesure B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>Mesure C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>Mesure D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>Nombre de positions</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>Hauteur 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Hauteur 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>Hauteur 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>Ampli avant</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>Ampli surround</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>Ampli surround arrière</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>Ampli hauteur 2</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Enceintes avant</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Enceintes wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Enceintes centrales</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Enceintes surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Enceintes surround arrière</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Enceintes de hauteur 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Enceintes de hauteur 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Enceintes de hauteur 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Caissons de basses</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>Enceintes de plafond avant</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>Enceintes de plafond centrales</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>Enceintes de plafond arrière</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>Enceintes Dolby avant</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>Enceintes Dolby centrales</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>Enceintes Dolby arrière</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>Enceintes murales avant</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>Enceintes murales arrière</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>Surround arrière (zone principale)</translation>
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
        <translation>Surround arrière</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>Zone 2 à la demande</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>Avant wide</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>Avant (bi-amplification)</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>Ampli hauteur 1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>Un caisson de basses</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>Deux (mono)</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>Deux (stéréo)</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Gauche et droite</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>Gauche uniquement</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>Droite uniquement</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>Pont mono</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>Pont stéréo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Appairé</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Pieds/pouces</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>Hauteur (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>Surround arrière (sans Atmos)</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>Distance avant gauche</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canal 1 (enceinte)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canal 2 (enceinte)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canal 1 (caisson)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canal 2 (caisson)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Réglages communs au profil</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>Veuillez saisir votre code d&apos;accès</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>Saisissez un code d&apos;accès</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visionneuse de courbes</translation>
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
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>Afficher toutes les positions (non modifiées)</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>Afficher la mesure combinée (non modifiée)</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>Afficher la mesure combinée (avec ajustement de niveau)</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>Afficher la mesure combinée (gestion des graves, niveau ajusté)</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>Afficher la courbe cible</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>Afficher la courbe corrigée</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>Afficher l&apos;ajustement VYK</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>Terminal de données</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>Lancer VYK</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>Choisissez un appareil</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>Cet écran n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>Veuillez choisir un emplacement d&apos;exportation</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>Fichiers PDF %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>Veuillez patienter pendant l&apos;exportation du PDF</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>Sélectionnez le fichier de mise à jour pour %1</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>Fichiers de mise à jour du firmware %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>Sélectionnez un profil à vérifier&#xa0;:</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>Sélectionnez le profil à ajuster&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>Sélectionnez une mesure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>Bienvenue dans VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane mesure la façon dont votre pièce colore le son de votre récepteur, amplificateur, enceintes sans fil ou caisson de basses, et calcule la correction qui le ramène à la cible de votre choix. Commencez un nouveau projet pour mesurer la pièce à plusieurs positions d&apos;écoute, ou ouvrez un projet enregistré pour reprendre là où vous vous étiez arrêté.</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>Placez le micro de mesure à hauteur d&apos;oreille, orienté vers le plafond, et gardez la pièce silencieuse pendant les balayages. Les outils de gauche permettent de mesurer rapidement sans projet, de retirer une correction de l&apos;appareil, d&apos;appairer des enceintes ou de mettre à jour le firmware.</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>Mesure combinée
(avec ajustement de niveau)</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>Mesure avec gestion des graves</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Courbe cible</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Ajustement VYK
(courbe d&apos;égalisation)</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>Mesure combinée</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Pieds/pouces</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>Fréquence de phase</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>Détection automatique (cible de tout le système et tous les canaux)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>Réglages communs au profil</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>Détection automatique (niveau de tout le système)</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>Détection automatique (niveau de tout le système et tous les canaux)</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation> (obligatoire)</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>Recherche d&apos;appareils</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>Aucun microphone trouvé. Vérifiez qu&apos;un microphone compatible VYK est relié à votre ordinateur par un câble USB, puis cliquez sur «&#xa0;Actualiser les micros&#xa0;».</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>Aucun numéro de série trouvé. Saisissez un numéro de série ci-dessous.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>Vérifier les mesures</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>Sélection du microphone</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>Sélectionnez un microphone</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>Actualiser les micros</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>Sélectionnez le numéro de série qui correspond à celui inscrit sur le microphone</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>Si VYK n&apos;affiche pas le numéro de série de votre microphone compatible VYK, saisissez-le ci-dessous pour télécharger votre fichier d&apos;étalonnage, ou recherchez un fichier d&apos;étalonnage existant (%1).</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>Saisissez un numéro de série à 6 chiffres</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>Téléchargement web</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>Utilisez ce lien pour télécharger un fichier d&apos;étalonnage si le bouton de téléchargement automatique de cette page ne fonctionne pas correctement.</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>Veuillez choisir un fichier d&apos;étalonnage à ouvrir</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>Fichiers d&apos;étalonnage %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>Le mode développeur n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>Ouverture du fichier</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>Veuillez patienter pendant l&apos;ouverture du fichier</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>Outil d&apos;appairage</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>Réglage automatique de la phase</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>Les modifications prendront effet au redémarrage de l&apos;application</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>Veuillez choisir un mode&#xa0;:
· Le mode automatique garde VYK simple et vous libère des réglages et ajustements complexes.
· Le mode professionnel vous donne le contrôle total de VYK. Vous pouvez régler les niveaux et les points de coupure, ajuster les fréquences passe-bas ainsi que les fréquences de correction maximale et minimale, configurer et nommer plusieurs séries de mesures et profils d&apos;enceintes, et bien plus encore.</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>Active le mode démo, qui permet de se connecter à des appareils de démonstration. L&apos;application doit être redémarrée pour que ce changement prenne effet.</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>Choisissez la langue souhaitée. L&apos;application doit être redémarrée pour que le changement de langue prenne effet.</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>Active les statistiques pour améliorer les futures versions de VYK Solvane.</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>Activez «&#xa0;Mise à jour bêta&#xa0;» pour être averti des nouvelles versions bêta de l&apos;application. Laissez ce réglage désactivé pour n&apos;être averti que des versions plus stables de l&apos;application.</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>Mode VYK</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Mode démo</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>Mise à jour bêta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>Mode professionnel</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>Fréquence de correction
maximale (Hz)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not %1</source>
        <translation>%1&#xa0;: non</translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation>Saisissez une valeur</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>Mesure rapide</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>Utiliser les corrections VYK</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>Niveau&#xa0;: %1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>Sélectionnez un appareil %1&#xa0;%2 pour continuer</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Veuillez choisir dans la colonne de gauche l&apos;appareil %1&#xa0;%2 auquel vous reconnecter. Si aucun appareil n&apos;a été détecté, vérifiez que votre ordinateur est sur le même réseau que vos appareils compatibles VYK ou qu&apos;un appareil compatible VYK est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>Le programme fonctionne sur les bureaux Linux, avec ses menus dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>Les appareils de démonstration vous permettent d&apos;essayer chaque étape sans matériel.</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>Les projets peuvent être ouverts depuis le bureau en les passant au programme.</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>Mesure rapide d&apos;une seule position d&apos;écoute.</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>Réglage de la phase entre le caisson de basses et les enceintes principales.</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>Profils d&apos;enceintes&#xa0;: conservez plusieurs corrections pour une même pièce et passez de l&apos;une à l&apos;autre.</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>Les courbes cibles peuvent être modifiées point par point.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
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
        <translation>Mesurer à nouveau</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>Réinitialiser l&apos;égalisation</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Résumé et transfert</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>Merci d&apos;utiliser Velqor Room Correction (VYK). Si vos mesures sont terminées, vous pouvez transférer les résultats vers votre appareil. Vous pouvez aussi afficher vos courbes de mesure et de correction ou les enregistrer dans un PDF pour les consulter facilement plus tard.</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Sélection des enceintes</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Profil d&apos;enceintes</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>Renommer&#xa0;: </translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er ordre</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e ordre</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e ordre</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e ordre</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e ordre</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6e ordre</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e ordre</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8e ordre</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e ordre</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10e ordre</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11e ordre</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12e ordre</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13e ordre</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14e ordre</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15e ordre</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16e ordre</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Avant gauche</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Avant droite</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>Wide gauche</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>Wide droite</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>Surround gauche</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>Surround droite</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>Surround arrière gauche</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>Surround arrière droite</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>Hauteur 1 gauche</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>Hauteur 1 droite</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>Hauteur 2 gauche</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>Hauteur 2 droite</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>Hauteur 3 gauche</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>Hauteur 3 droite</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Caisson de basses</translation>
    </message>
    <message>
        <source>Subwoofer 1</source>
        <translation>Caisson de basses 1</translation>
    </message>
    <message>
        <source>Subwoofer 2</source>
        <translation>Caisson de basses 2</translation>
    </message>
    <message>
        <source>Subwoofer 3</source>
        <translation>Caisson de basses 3</translation>
    </message>
    <message>
        <source>Subwoofer 4</source>
        <translation>Caisson de basses 4</translation>
    </message>
    <message>
        <source>Subwoofer Left</source>
        <translation>Caisson de basses gauche</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>Caisson de basses droit</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>Woofer gauche</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>Woofer droit</translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation>Keelson 90T - Gauche</translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation>Keelson 90T - Droite</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>Canal 1 (enceinte)</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>Canal 2 (enceinte)</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>Canal 1 (caisson)</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>Canal 2 (caisson)</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>Enceintes avant</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>Enceintes wide</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Enceintes centrales</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>Enceintes surround</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>Enceintes surround arrière</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>Enceintes de hauteur 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>Enceintes de hauteur 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>Enceintes de hauteur 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>Caissons de basses</translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation>Keelson(s) 90T</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>Hauteur 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>Appareils compatibles</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>Veuillez choisir une marque dans la liste ci-dessus.</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>Courbes cibles</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>Transfert vers</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>Transféré vers</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>%1&#xa0;% terminé</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>Préparation de l&apos;appareil&#xa0;: %1&#xa0;%</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>Terminal de données</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>Appareils compatibles</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>Assistance produit</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>Veuillez choisir un dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>Fichiers VYK3 %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>Veuillez choisir un fichier à ouvrir</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>Réglages VYK avancés</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>Résumé et transfert</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>Choisir le microphone</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>Mesurer votre système</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>Vérifier les mesures</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Courbe cible</translation>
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
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Mise en pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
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
        <translation>Afficher la page de titre</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>Afficher le(s) graphique(s)</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>Afficher les réglages du profil d&apos;enceintes</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>Afficher la sélection des enceintes</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>Afficher les réglages de niveau</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>Afficher les réglages de la courbe cible</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>Veuillez saisir un nom pour le fichier&#xa0;: avant «&#xa0;%1&#xa0;», un nom doit contenir autre chose que des espaces et des points.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">Erreur : impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>Ouverture d&apos;un nouveau fichier</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>Un nouveau fichier va être ouvert. Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>Fermeture du fichier</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>Fermeture de l&apos;application</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>Voulez-vous aussi supprimer le fichier lui-même&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>La recherche de mises à jour a échoué à cause d&apos;une erreur. Veuillez signaler cette erreur.</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta est à jour</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>Vous disposez de la dernière version de VYK Solvane Beta, %1</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane est à jour</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>Vous disposez de la dernière version de VYK Solvane, %1</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>Impossible de rechercher des mises à jour. Veuillez vérifier votre connexion réseau ou réessayer plus tard.</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>Une sauvegarde automatique existe</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>Enregistrer ou supprimer la progression&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>Le projet contient des valeurs qu&apos;un fichier de projet ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>Autorisation refusée&#xa0;: le fichier ou son dossier ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Un dossier portant ce nom existe.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>Le fichier est trop volumineux pour le disque.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>Le projet récupéré n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>Travail non enregistré sur un nouveau projet qui n&apos;a jamais été enregistré.</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>Travail non enregistré sur un nouveau projet qui n&apos;a jamais été enregistré, du %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>Travail non enregistré sur le projet %1.</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>Travail non enregistré sur le projet %1, du %2.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane y conserve ses propres copies du travail non enregistré et les remplace ou les supprime de lui-même. Choisissez un autre nom ou un autre dossier.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>Le fichier %1 est une copie de travail non enregistré que VYK Solvane conserve pour lui-même et qu&apos;il remplace ou supprime de lui-même. Enregistrez ce travail sous un autre nom lorsque VYK Solvane le propose au démarrage, ou ouvrez une copie du fichier placée dans un autre dossier.</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>Le fichier %1 ne contient aucun projet. VYK Solvane conserve ce fichier pour lui-même.</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>VYK Solvane conserve ce fichier pour lui-même. Choisissez un autre nom ou un autre dossier.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>Mise à jour bêta disponible</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Une mise à jour bêta de VYK Solvane est disponible. Cliquez sur «&#xa0;Télécharger&#xa0;» pour passer de la version %1 à la version %2.</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>Une mise à jour de VYK Solvane est disponible. Cliquez sur «&#xa0;Télécharger&#xa0;» pour passer de la version %1 à la version %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane ne peut pas écrire dans le dossier %1. Les réglages, les fichiers récents et la récupération après un plantage sont désactivés jusqu&apos;à ce qu&apos;il le puisse.</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane ne peut pas écrire son fichier journal %1. Le journal n&apos;est affiché que dans la console.</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>Impossible d&apos;écrire dans le dossier</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>Le rapport n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>La destination n&apos;est pas un fichier local&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>Le rapport n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Courbe cible</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>Courbe d&apos;égalisation</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>Niveau (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>Réglages du profil d&apos;enceintes</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 utilise %3</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>Liste des enceintes activées</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>Réglages de niveau</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>Niveau commun au profil&#xa0;: %1 dB</translation>
    </message>
    <message>
        <source>%1: %2 dB, %3</source>
        <translation>%1&#xa0;: %2 dB, %3</translation>
    </message>
    <message>
        <source>%1: %2 dB</source>
        <translation>%1&#xa0;: %2 dB</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>Réglages de la courbe cible</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>Gain de la pièce&#xa0;: %1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>Fréquence centrale du gain de la pièce&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>Renforcement des graves&#xa0;: %1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>Fréquence centrale du renforcement des graves&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>Niveau d&apos;inclinaison&#xa0;: %1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>Fréquence de début de l&apos;inclinaison&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>Fréquence de coupure&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>Fréquence passe-haut&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>Pente passe-haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>Fréquence de correction minimale&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>Filtre de phase&#xa0;: %1 degrés à %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>Filtre de phase&#xa0;: %1 degrés</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>Pente de coupure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>Facteur Q du passe-bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>Fréquence de correction maximale&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>Le projet n&apos;a pas de profil d&apos;appareil.</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>Le projet n&apos;a pas de contexte de mesure.</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>Le projet ne contient aucun niveau pour le profil d&apos;enceintes %1.</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>Le projet ne contient aucune correction calculée pour le profil d&apos;enceintes %1. Calculez-la avant l&apos;exportation.</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>Le projet ne contient aucune courbe cible pour le profil d&apos;enceintes %1.</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>Le projet ne contient aucune mesure pour le profil d&apos;enceintes %1.</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>Le projet ne contient aucune courbe cible pour %1 dans le profil d&apos;enceintes %2.</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>Le projet ne contient aucune mesure de %1 dans le profil d&apos;enceintes %2.</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>Le projet n&apos;indique pas quelles mesures le profil d&apos;enceintes %1 utilise.</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>Le projet ne contient aucune sélection d&apos;enceintes pour le profil d&apos;enceintes %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>Échec du calcul</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>Les corrections VYK n&apos;ont pas pu être calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>Aide sur le calcul</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>Le calcul est l&apos;étape où vos courbes de correction VYK sont créées. Les réglages personnalisés que vous avez configurés à l&apos;étape précédente y sont appliqués à vos mesures réelles dans la pièce, afin d&apos;ajuster la sortie de chaque enceinte ou caisson de basses pour qu&apos;elle corresponde le plus possible à sa courbe cible.</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>Les corrections VYK n&apos;ont pas pu être calculées&#xa0;: les mesures de %1 ne contiennent aucun signal. Vérifiez les branchements du microphone et des enceintes, puis mesurez à nouveau %1.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>Aide sur la configuration</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>«&#xa0;Configurer les mesures&#xa0;» vous permet d&apos;indiquer à VYK quelles enceintes mesurer et depuis combien de positions. Pour la plupart des pièces, nous recommandons 5 positions de mesure. Davantage n&apos;est pas forcément mieux.

Vous pouvez créer jusqu&apos;à deux configurations de mesure. C&apos;est utile si un changement important dans la pièce peut modifier sa réponse acoustique. Par exemple, une série de mesures peut être prise avec un écran de projection déroulé et une autre avec l&apos;écran replié. Ou bien une série peut être prise avec de grands rideaux fermés et une autre avec les rideaux ouverts.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>La configuration n&apos;a pas pu être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>La configuration n&apos;a pas pu être appliquée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>Connexion à %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>Veuillez patienter pendant la connexion</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>Déconnexion de %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>Veuillez patienter pendant l&apos;annulation de la connexion</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1&#xa0;%2 recherche une mise à jour OTA du firmware</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>Nouveau firmware disponible</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>Voulez-vous passer de la version %1 à la version %2&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>Mise à jour du firmware de %1 vers %2...</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>Mise à jour de %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>Veuillez patienter pendant la mise à jour</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>En attente du redémarrage avec la version %1.</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>Veuillez patienter pendant le redémarrage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>Mise à jour de l&apos;appareil&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 nécessite une mise à jour du firmware pour fonctionner avec cette version de VYK Solvane</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>Une erreur réseau s&apos;est produite</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Impossible de se connecter à l&apos;appareil</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Une erreur interne s&apos;est produite</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Impossible de mettre à jour l&apos;appareil</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>Connecté à l&apos;appareil %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>Connexion établie</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>Interrogation de la configuration...</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>Connexion établie</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>Une erreur de connexion s&apos;est produite. Voulez-vous réessayer de vous connecter à l&apos;appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>Le message n&apos;a pas pu être envoyé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Connexion à l&apos;appareil perdue. Vérifiez les connexions réseau.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>Aide sur le terminal de données</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>L&apos;outil «&#xa0;Terminal de données&#xa0;» vous permet d&apos;envoyer manuellement des commandes à un appareil cible et d&apos;en recevoir les réponses.</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>Aucune réponse dans les %1 s.</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>Une commande se termine par «&#xa0;;&#xa0;».</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>Le texte précédent a été supprimé.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Pour commencer à utiliser VYK, veuillez choisir un appareil dans la colonne de gauche. Si VYK ne détecte aucun appareil, vérifiez que votre ordinateur est sur le même réseau que vos appareils compatibles VYK ou qu&apos;un appareil compatible VYK est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.<byte value="xd"/>
<byte value="xd"/>
Avant de continuer, veillez à déconnecter tout système de contrôle IP ou RS-232.</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>Pour commencer la mesure rapide, veuillez choisir un appareil dans la colonne de gauche. Si VYK ne détecte aucun appareil, vérifiez que votre ordinateur est sur le même réseau que vos appareils ou qu&apos;un appareil est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.<byte value="xd"/>
<byte value="xd"/>
Avant de continuer, veillez à déconnecter tout système de contrôle IP ou RS-232.</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Veuillez choisir dans la colonne de gauche l&apos;appareil dont vous souhaitez supprimer les réglages VYK. Si VYK ne détecte aucun appareil, vérifiez que votre ordinateur est sur le même réseau que vos appareils ou qu&apos;un appareil est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>Pour effectuer une mise à jour du firmware avec VYK, veuillez choisir un appareil dans la colonne de gauche. Si VYK ne détecte aucun appareil compatible, vérifiez que votre ordinateur est sur le même réseau que vos appareils dont VYK peut mettre à jour le firmware, ou qu&apos;un tel appareil est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.</translation>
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
Veuillez choisir dans la colonne de gauche l&apos;appareil que vous souhaitez appairer. Si VYK ne détecte aucun appareil, vérifiez que votre appareil est relié à votre ordinateur par un câble USB.

En sortie d&apos;usine, toutes les enceintes Keelson 90T sont configurées comme enceinte «&#xa0;Gauche&#xa0;» et cherchent automatiquement à s&apos;appairer avec une enceinte «&#xa0;Droite&#xa0;». Pour configurer une paire de 90T avec VYK, vous devez configurer l&apos;une d&apos;elles comme enceinte «&#xa0;Droite&#xa0;». Les enceintes ne peuvent être appairées que si elles portent aussi le même nom.

Si vous appairez plusieurs paires de 90T, vous devrez utiliser un nom différent pour chaque paire supplémentaire. Vous pouvez donner à vos enceintes Keelson 90T un nom personnalisé de 14 caractères maximum, à condition qu&apos;il corresponde à celui de l&apos;enceinte avec laquelle elles doivent être appairées.

Si vous utilisez un nombre impair d&apos;enceintes (par ex. une comme canal central), suivez les étapes ci-dessous, mais donnez-lui un autre nom dans le menu d&apos;appairage afin qu&apos;elle ne tente pas de s&apos;appairer avec l&apos;enceinte «&#xa0;Droite&#xa0;».

1. Branchez les deux enceintes sur le secteur
2. Reliez votre ordinateur portable à l&apos;enceinte placée en position «&#xa0;Droite&#xa0;» avec le câble USB fourni
3. Cliquez sur l&apos;icône de l&apos;enceinte 90T
4. Dans le menu déroulant, réglez «&#xa0;Type&#xa0;» sur «&#xa0;Droite&#xa0;»
5. Cliquez sur «&#xa0;Appliquer les modifications&#xa0;»
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>Veuillez choisir dans la colonne de gauche l&apos;appareil que vous souhaitez contrôler. Si VYK ne détecte aucun appareil, vérifiez que votre ordinateur est sur le même réseau que vos appareils ou qu&apos;un appareil est relié à votre ordinateur par un câble USB. Assurez-vous que les appareils sont branchés et allumés.</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>Une erreur réseau s&apos;est produite. Veuillez vérifier vos connexions réseau.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>Impossible de se connecter à l&apos;appareil</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>Une erreur interne s&apos;est produite</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>Impossible de mettre à jour l&apos;appareil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>Créer un nouveau fichier VYK</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>Ouvrir un fichier VYK existant</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>Mesure rapide</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>Réinitialiser l&apos;égalisation</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>Outil d&apos;appairage</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>Les niveaux n&apos;ont pas pu être préparés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>Les niveaux n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>Aide sur les niveaux des enceintes</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>«&#xa0;Niveaux des enceintes&#xa0;» vous permet d&apos;ajuster le niveau cible de l&apos;ensemble du système ainsi que celui de chaque enceinte du système, par rapport au niveau cible.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>Vérifier les mesures</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>Aide sur la vérification des mesures</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>«&#xa0;Vérifier les mesures&#xa0;» vous permet d&apos;afficher les mesures d&apos;origine (non modifiées) de chaque enceinte. Vous pouvez aussi y choisir de mesurer à nouveau une enceinte en particulier.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>Aide sur la mesure</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>L&apos;étape de mesure joue une série de signaux dans chaque canal d&apos;enceinte et enregistre le résultat, qui servira ensuite au calcul des corrections VYK. Ce processus est répété à plusieurs positions (nous recommandons de mesurer 5 positions pour la plupart des pièces).

Veuillez suivre attentivement les instructions à l&apos;écran pendant ce processus. Elles varient selon le modèle de microphone compatible VYK utilisé. En suivant ces instructions, vous obtiendrez de meilleures corrections VYK.</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>Veuillez patienter pendant la mesure...</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>Mesure de %1 depuis la position %2</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>les enceintes</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>l&apos;avant de la pièce</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>le plafond de la pièce</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>l&apos;arrière gauche de la pièce</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>l&apos;arrière droit de la pièce</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>une zone non valide de la pièce</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>Mesure depuis la position %1</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>À la position %1, tenez le microphone à hauteur d&apos;oreille et dirigez-le droit vers le plafond. Orientez la face avant du microphone vers %2.</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>Mesures terminées</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>Reprise dans un instant...</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>Les mesures n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>Échec de la mesure</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>Attention requise</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Bruit de fond excessif ou niveau de volume insuffisant.</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK est prêt à mesurer les retards relatifs. Placez le microphone à la position d&apos;écoute principale et cliquez sur «&#xa0;Reprendre&#xa0;».</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>Échec de la mesure de la distance des enceintes&#xa0;: %1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS va passer aux retards relatifs. Ce n&apos;est pas un problème&#xa0;: votre système sera correctement aligné dans le temps. Cliquez sur «&#xa0;Continuer&#xa0;» pour poursuivre.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>Le volume de votre caisson de basses est trop faible. Augmentez-le d&apos;environ %1 dB et réessayez, ou cliquez sur «&#xa0;Continuer&#xa0;» pour poursuivre.</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>Le volume de votre caisson de basses est trop élevé. Baissez-le d&apos;environ %1 dB et réessayez, ou cliquez sur «&#xa0;Continuer&#xa0;» pour poursuivre.</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>Reprise de la mesure depuis la position précédente.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK n&apos;a pas pu terminer la mesure en raison d&apos;un problème audio critique. Vérifiez les branchements du microphone et des enceintes.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Impossible de détecter les appareils audio. Vérifiez les connexions réseau.</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>La mesure est en pause&#xa0;; cliquez sur «&#xa0;Reprendre&#xa0;» pour continuer</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>Toutes les positions sont mesurées. Cliquez sur «&#xa0;Continuer&#xa0;» pour poursuivre.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>Rechercher un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>Erreur de microphone</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>La sélection du microphone n&apos;a pas pu énumérer les microphones disponibles. Cela peut arriver si vous avez auparavant refusé à VYK Solvane l&apos;accès aux périphériques de capture audio ou si l&apos;utilisateur actuel ne dispose pas de droits suffisants pour accorder cette autorisation. Contactez votre administrateur système pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>La sélection du microphone n&apos;a pas pu configurer le microphone choisi. Il est possible que le microphone soit utilisé par une autre application ou qu&apos;il ait été déconnecté. Cliquez sur «&#xa0;Actualiser les micros&#xa0;» et réessayez.</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>Fichier d&apos;étalonnage introuvable</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>Erreur&#xa0;: impossible de télécharger le fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>Aide sur la sélection du microphone</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>La sélection du microphone indique au logiciel VYK quel type de microphone vous utilisez. Cette étape est importante, car VYK tient compte des caractéristiques de chaque microphone lors du calcul des courbes de correction.

Certains microphones possèdent un numéro de série à 6 chiffres qui permet au logiciel VYK de télécharger des courbes de réponse très précises pour ce microphone en particulier. Si vous possédez l&apos;un de ces microphones, saisissez le numéro de série indiqué à la fois sur le microphone et sur son carton d&apos;emballage, cliquez sur «&#xa0;Télécharger&#xa0;», et VYK téléchargera automatiquement la courbe de réponse de votre microphone.</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>Le fichier ne peut être ni ouvert ni lu.</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>Le fichier est endommagé, ou il appartient à un autre microphone que celui qu&apos;indique son nom.</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>La version du fichier d&apos;étalonnage est plus récente que ce programme. Recherchez les mises à jour.</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>Le fichier n&apos;est pas un fichier d&apos;étalonnage au format de ce programme (un fichier texte de fréquences et de niveaux ne peut pas être utilisé).</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>Le fichier contient bien plus de points que le fichier d&apos;étalonnage de n&apos;importe quel microphone.</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>Aucun des points du fichier ne se situe entre 15 Hz et 20 kHz.</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>Le niveau global du fichier s&apos;écarte largement de celui de tout micro de mesure.</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>La réponse du fichier varie davantage entre 15 Hz et 20 kHz que celle de tout micro de mesure.</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>Le fichier relèverait ou abaisserait la bande du caisson de basses par rapport à celle des enceintes plus qu&apos;aucun micro de mesure ne le fait.</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>Fichier d&apos;étalonnage refusé</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>Le fichier d&apos;étalonnage %1 ne peut pas être utilisé. %2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>Mesures incomplètes détectées</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>Le fichier que vous avez ouvert contient une mesure incomplète.

Cliquez sur OK pour vous connecter à un appareil et reprendre les mesures.</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>Impossible d&apos;ouvrir le fichier. L&apos;emplacement du fichier est introuvable ou le fichier est endommagé.

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>Aide sur l&apos;ouverture de fichiers</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>«&#xa0;Ouvrir un fichier&#xa0;» vous permet d&apos;ouvrir une mesure et une correction VYK enregistrées auparavant.</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>Aucun signal mesuré</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>Les mesures de %1 dans ce projet ne contiennent aucun signal&#xa0;; aucune correction ne peut donc en être calculée. Vérifiez les branchements du microphone et des enceintes, puis mesurez à nouveau %1.

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>Jouer le signal d&apos;identification</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>Aide sur l&apos;outil d&apos;appairage</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>L&apos;«&#xa0;Outil d&apos;appairage&#xa0;» vous permet de définir manuellement si votre appareil est l&apos;enceinte gauche ou droite.</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>Sélectionnez le rôle</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>Lecture du signal d&apos;identification</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>signal terminé</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>Configuration du rôle</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>modifications appliquées</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>Cliquez sur «&#xa0;Continuer&#xa0;» pour revenir à l&apos;écran d&apos;accueil ou sur «&#xa0;Annuler&#xa0;» pour effectuer d&apos;autres modifications.</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>Modifications appliquées</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Veuillez éteindre puis rallumer l&apos;appareil audio et réessayer</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connexion à l&apos;appareil perdue.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Échec de la mise à jour.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Réglage automatique de la phase&#xa0;:
accord de la phase de votre (vos) caisson(s) de basses avec les enceintes avant gauche et droite</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>Veuillez patienter pendant l&apos;initialisation...</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>Veuillez patienter pendant la mesure...</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>À la position d&apos;écoute principale, orientez le microphone de sorte que sa face avant soit tournée vers l&apos;avant de la pièce</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>VYK n&apos;a pas pu terminer la mesure en raison d&apos;un problème audio critique. Vérifiez les branchements du microphone et des enceintes.</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>Bruit de fond excessif ou niveau de volume insuffisant.</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>Reprise de la mesure depuis la position principale.</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>Impossible de détecter les appareils audio. Vérifiez les connexions réseau.</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>Le réglage automatique de la phase est en pause&#xa0;; cliquez sur «&#xa0;Reprendre&#xa0;» pour continuer</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>Vous devez transférer les corrections VYK vers votre appareil avant de régler la phase.</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>Transfert des corrections VYK requis</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Transférer maintenant</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>Retour à la vérification</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>Réglage de la phase terminé</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK a optimisé la phase entre vos canaux avant et votre (vos) caisson(s) de basses et a transféré les réglages vers votre appareil audio.</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>Aide sur le réglage automatique de la phase</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>Le préamplificateur VEN et l&apos;amplificateur intégré VEN, utilisés avec VYK Solvane, peuvent accorder la phase de votre (vos) caisson(s) de basses avec les enceintes avant gauche et droite.

Branchez un microphone de mesure compatible et placez-le à la position d&apos;écoute principale. Lorsque vous cliquez sur Démarrer, le logiciel joue des balayages de test dans chaque caisson et chaque paire d&apos;enceintes avant, mesure leur somme à plusieurs réglages de phase, choisit le meilleur accord et transfère les réglages de phase vers votre appareil.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>Mesure rapide</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>Effacer l&apos;instantané</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>L&apos;appareil connecté n&apos;offre rien à mesurer.</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Instantané %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>Connexion à l&apos;appareil perdue. Vérifiez les connexions réseau.</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>VYK n&apos;a pas pu terminer la mesure en raison d&apos;un problème audio critique.</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>L&apos;appareil sélectionné ne prend pas en charge la mesure rapide.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>Aide sur la mesure rapide</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>La mesure rapide joue des balayages continus sur une enceinte et affiche la courbe de réponse obtenue, pour que vous puissiez essayer des positions et des réglages d&apos;enceinte (par exemple la phase et le niveau d&apos;un caisson de basses) tout en observant la réponse acoustique.

La fonction d&apos;instantané conserve la courbe actuelle sur le graphique, pour que vous puissiez la comparer aux courbes mesurées après des modifications ultérieures.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation>Vous êtes sur le point de supprimer tous les réglages VYK de cet appareil. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>Veuillez patienter pendant la suppression des réglages VYK de l&apos;appareil&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>Réglages VYK supprimés.</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>Les paramètres d&apos;égalisation VYK ont été supprimés de l&apos;appareil audio connecté.
Certains ajustements effectués par VYK Solvane, comme les fréquences de coupure, les niveaux et les distances, ont été conservés.
Pour que les modifications prennent effet, l&apos;appareil doit être éteint puis rallumé.
Cliquez sur OK pour revenir à l&apos;écran d&apos;accueil.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connexion à l&apos;appareil perdue.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Veuillez éteindre puis rallumer l&apos;appareil audio et réessayer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>Aide sur «&#xa0;Supprimer les réglages VYK de l&apos;appareil&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>«&#xa0;Supprimer les réglages VYK de l&apos;appareil&#xa0;» supprime tous les réglages VYK qui ont été transférés vers cet appareil.</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>Suppression refusée</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>Les réglages VYK n&apos;ont pas pu être supprimés de cet appareil&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>Visionneuse de courbes</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Créer un PDF des résultats VYK</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>Réglage automatique de la phase</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>Transférer vers votre appareil</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>Transfert disponible</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane est prêt à transférer les corrections vers votre appareil. Sélectionnez «&#xa0;Transférer maintenant&#xa0;» pour lancer le transfert. Sélectionnez «&#xa0;Modifier les réglages&#xa0;» pour modifier votre configuration avant le transfert. Sélectionnez «&#xa0;Vérifier&#xa0;» pour utiliser la visionneuse de courbes et l&apos;exportation PDF.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Transférer maintenant</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>Modifier les réglages</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane est prêt à transférer les corrections vers votre appareil. Sélectionnez «&#xa0;Transférer maintenant&#xa0;» pour lancer le transfert. Sélectionnez «&#xa0;Vérifier&#xa0;» pour utiliser la visionneuse de courbes et l&apos;exportation PDF.</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>Aide sur la vérification</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>La vérification affiche la correction VYK avant que vous ne la transfériez vers votre appareil.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>Sélection des enceintes</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>La sélection des enceintes n&apos;a pas pu être préparée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>La sélection des enceintes n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>Aide sur la sélection des enceintes</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>La «&#xa0;Sélection des enceintes&#xa0;» vous permet d&apos;indiquer quelles enceintes utiliser dans chacun des profils configurés à l&apos;étape précédente. Par exemple, le profil A peut être configuré pour une lecture surround 7.1.4 avec toutes les enceintes filtrées à 80 Hz vers un caisson de basses, tandis que le profil B peut être configuré pour une lecture sur 2 canaux exploitant toute la bande passante des enceintes avant, sans caisson de basses.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>Profil d&apos;enceintes</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>Les profils d&apos;enceintes n&apos;ont pas pu être préparés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>Les profils d&apos;enceintes n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>Aide sur les profils d&apos;enceintes</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>Les profils d&apos;enceintes vous permettent de créer jusqu&apos;à quatre profils système pouvant être transférés vers les appareils qui prennent en charge plusieurs profils VYK. Vous pouvez ainsi créer plusieurs scénarios de correction VYK. Par exemple, le profil A peut être configuré pour une lecture surround 7.1.4 avec toutes les enceintes filtrées à 80 Hz vers un caisson de basses, tandis que le profil B peut être configuré pour une lecture sur 2 canaux exploitant toute la bande passante des enceintes avant, sans caisson de basses.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>mode démo</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Courbes cibles</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>Les courbes cibles n&apos;ont pas pu être préparées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>Les courbes cibles n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>Aide sur les courbes cibles</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>«&#xa0;Ajuster la courbe cible&#xa0;» vous permet d&apos;ajuster le gain de la pièce de la courbe cible et de définir la fréquence maximale jusqu&apos;à laquelle VYK applique des corrections. Pour les enceintes, vous pouvez ajuster les fréquences de coupure, les pentes et les facteurs Q des passe-bas. Pour les caissons de basses, vous pouvez ajuster les fréquences de coupure, les pentes et la fréquence minimale à partir de laquelle VYK applique des corrections.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>Mise à jour en cours.
%1&#xa0;% terminé.</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 mis à jour en version %2</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Mise à jour du firmware terminée</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>Votre %1 a été mis à jour en version %2.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Veuillez éteindre puis rallumer l&apos;appareil audio et réessayer</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connexion à l&apos;appareil perdue.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>Échec de la mise à jour.</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>Aide sur la mise à jour du firmware</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>L&apos;outil «&#xa0;Mise à jour du firmware&#xa0;» vous permet de mettre à jour manuellement le firmware d&apos;un appareil.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>Le fichier de mise à jour choisi n&apos;est pas un fichier local.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>Le transfert s&apos;est terminé avec succès.</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Le transfert a été annulé.</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>Connexion à l&apos;appareil perdue.</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>Veuillez éteindre puis rallumer l&apos;appareil audio et réessayer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>Aide sur le transfert</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>Le transfert envoie les courbes de correction et les réglages VYK vers votre appareil.</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>Transfert refusé</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>La correction ne peut pas être transférée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>Aide sur la visionneuse de courbes</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>La visionneuse de courbes de mesure et de correction vous permet d&apos;examiner les courbes de mesure, les courbes cibles et les courbes de correction VYK de chaque enceinte de votre système. Vous pouvez y superposer toutes ces courbes sur un même graphique ou afficher chacune séparément en activant ou désactivant les courbes.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>Créer un PDF des résultats VYK</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>Aide sur «&#xa0;Créer un PDF des résultats VYK&#xa0;»</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>«&#xa0;Créer un PDF des résultats VYK&#xa0;» vous permet d&apos;enregistrer un fichier PDF détaillant les corrections VYK. Ce PDF contiendra des graphiques des courbes de mesure, des courbes cibles et des courbes de correction VYK. Vous pouvez choisir d&apos;inclure dans le fichier PDF un graphique d&apos;ensemble, les groupes d&apos;enceintes individuels ou les réglages.</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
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
        <translation>inconnu</translation>
    </message>
</context>
</TS>
