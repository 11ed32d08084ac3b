<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>バージョン：%1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>ライブラリのバージョン：%1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティライセンス</translation>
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
        <translation>フラット</translation>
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
        <translation>グラフのズームをリセット</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>グラフを拡大</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>グラフを縮小</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>SWクロスオーバー周波数
（または低域の再生限界）</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>クロスオーバースロープ</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>ローパス Q 値</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>高域の再生限界</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>ハイパス周波数 (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>ハイパススロープ</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>最小補正
周波数 (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>プロファイル全体の設定</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>自動検出（システム全体のターゲット）</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>ルームゲイン (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>ルームゲイン中心周波数 (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>低音ブースト (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>低音ブースト中心周波数 (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>ティルトレベル (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>ティルト開始周波数 (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>VYK Solvane へようこそ</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane は、部屋がスピーカーの音をどのように変えているかを測定し、プロセッサー用の補正を計算して、聞こえる音を録音そのものに近づけます。必要なのは測定用マイクと数分間だけです。</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>モードを選択してください：</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>オートモードでは VYK をシンプルに使え、複雑な設定や調整は不要です。</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>プロフェッショナルモードでは VYK を完全にコントロールできます。レベルとクロスオーバーポイントの設定、ローパスと最大補正周波数の調整、複数のスピーカープロファイルの設定と命名などが行えます。</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>計算中です。お待ちください</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>計算はキャンセルされました</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>測定 A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>測定 B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>測定 C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>測定 D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>位置の数</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>ハイト 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>ハイト 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>ハイト 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>フロントアンプ</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>サラウンドアンプ</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>サラウンドバックアンプ</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>ハイト 2 アンプ</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>フロントスピーカー</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>ワイドスピーカー</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>センタースピーカー</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>サラウンドスピーカー</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>サラウンドバックスピーカー</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>ハイトスピーカー 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>ハイトスピーカー 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>ハイトスピーカー 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>サブウーファー</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>フロント天井埋め込み</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>ミドル天井埋め込み</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>リア天井埋め込み</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>フロント Dolby</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>ミドル Dolby</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>リア Dolby</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>フロント壁掛け</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>リア壁掛け</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>フロント</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>サラウンドバック（メインゾーン）</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>ゾーン 2</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>サラウンド</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>サラウンドバック</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>ゾーン 2（オンデマンド）</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>フロントワイド</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>フロント（バイアンプ）</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>ハイト 1 アンプ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>サブウーファー 1 台</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>2 台（モノラル）</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>2 台（ステレオ）</translation>
    </message>
    <message>
        <source>One</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>左のみ</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>右のみ</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>モノラルブリッジ</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>ステレオブリッジ</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ハイト</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>ハイト (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>サラウンドバック（Atmos なし）</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>フロント左の距離</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>チャンネル 1（スピーカー）</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>チャンネル 2（スピーカー）</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>チャンネル 1（サブウーファー）</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>チャンネル 2（サブウーファー）</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>プロファイル全体の設定</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>パスコード</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>パスコードを入力してください</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>パスコードを入力</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>カーブビューアー</translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>すべての位置を表示（未加工）</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>合成結果を表示（未加工）</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>合成結果を表示（レベル調整あり）</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>合成結果を表示（ベースマネージメントとレベル調整あり）</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>ターゲットカーブを表示</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>補正後のカーブを表示</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>VYK 調整を表示</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>データターミナル</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>VYK を起動</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>機器を選択</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>この画面は利用できません。</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>エクスポート先を選択してください</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>PDF ファイル %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>PDF をエクスポートしています。お待ちください</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>%1 の更新ファイルを選択してください</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>ファームウェア更新ファイル %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>確認するプロファイルを選択：</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>調整するプロファイルを選択：</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>測定を選択：</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>（任意）</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>VYK Solvane へようこそ</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane は、部屋がレシーバー、アンプ、ワイヤレススピーカー、サブウーファーの音にどのような色付けをしているかを測定し、選んだターゲットに戻すための補正を計算します。新しいプロジェクトを開始して複数のリスニング位置で部屋を測定するか、保存したプロジェクトを開いて続きから作業してください。</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>測定用マイクは耳の高さで天井に向けて置き、スイープ再生中は部屋を静かに保ってください。左側のツールでは、プロジェクトなしでのクイック測定、機器からの補正の削除、スピーカーのペアリング、ファームウェアの更新ができます。</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>合成測定
（レベル調整あり）</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>ベースマネージメント適用後の測定</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲットカーブ</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>VYK 調整
（イコライゼーションカーブ）</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>合成測定</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>位相周波数</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>位相</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>自動検出（システム全体のターゲットと全チャンネル）</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>プロファイル全体の設定</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>自動検出（システム全体のレベル）</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>自動検出（システム全体のレベルと全チャンネル）</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>自動検出</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティライセンス</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation>（必須）</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>機器を検索しています</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>マイクが見つかりません。VYK 対応のマイクが USB ケーブルでコンピューターに接続されていることを確認し、「マイクを更新」を押してください。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>シリアル番号が見つかりません。下にシリアル番号を入力してください。</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>測定結果の確認</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>マイクの選択</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>マイクを選択</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>マイクを更新</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>マイク本体に記載されたシリアル番号と一致するシリアル番号を選択してください</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>VYK 対応マイクのシリアル番号が VYK に表示されない場合は、下にシリアル番号を入力してキャリブレーションファイルをダウンロードするか、既存のキャリブレーションファイルを参照してください (%1)。</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>6 桁のシリアル番号を入力</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>Web からダウンロード</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>このページの自動ダウンロードボタンが正しく動作しない場合は、このリンクからキャリブレーションファイルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>開くキャリブレーションファイルを選択してください</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>キャリブレーションファイル %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>このバージョンでは開発者モードは利用できません。</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>ファイルを開いています</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>ファイルを開いています。お待ちください</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>ペアリングツール</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>自動位相調整</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>変更はアプリケーションの再起動後に有効になります</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>モードを選択してください：
・オートモードでは VYK をシンプルに使え、複雑な設定や調整は不要です。
・プロフェッショナルモードでは VYK を完全にコントロールできます。レベルとクロスオーバーポイントの設定、ローパス周波数と最大・最小補正周波数の調整、複数の測定セットとスピーカープロファイルの設定と命名など、さまざまなことが行えます。</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>デモモードを有効にすると、デモ用の機器に接続できます。この変更を反映するにはアプリケーションの再起動が必要です。</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>使用する言語を選択してください。言語の変更を反映するにはアプリケーションの再起動が必要です。</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>分析を有効にして、VYK Solvane の今後のバージョンの改善に協力します。</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>ベータ版アップデートを有効にすると、アプリケーションの新しいベータ版が出たときに通知されます。より安定したバージョンのみ通知を受けるには、この設定をオフのままにしてください。</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>VYK モード</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>デモモード</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>ベータ版アップデート</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>オートモード</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>プロフェッショナルモード</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>最大補正
周波数 (Hz)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not %1</source>
        <translation>%1：いいえ</translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation>値を入力</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>クイック測定</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>VYK 補正を使用</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>レベル：%1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>続行するには %1 %2 の機器を選択してください</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>再接続する %1 %2 の機器を左の列から選択してください。機器が見つからない場合は、コンピューターが VYK 対応機器と同じネットワークにあるか、VYK 対応機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>このプログラムは Linux デスクトップで動作し、メニューはメインウィンドウ内にあります。</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>デモ機器を使えば、ハードウェアなしですべての手順を試せます。</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>プロジェクトをプログラムに渡すことで、デスクトップから開けます。</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>1 つのリスニング位置のクイック測定。</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>サブウーファーとメインスピーカー間の位相調整。</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>スピーカープロファイル：1 つの部屋に複数の補正を保存し、切り替えられます。</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>ターゲットカーブをポイントごとに編集できます。</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation>再測定</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>イコライゼーションをリセット</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>概要とアップロード</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>Velqor Room Correction (VYK) をご利用いただきありがとうございます。測定が完了したら、結果を機器にアップロードできます。また、測定カーブと補正カーブを表示したり、後で簡単に参照できるよう PDF に保存したりすることもできます。</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>スピーカーの選択</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>スピーカープロファイル</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>名前を変更：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測定</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1 次</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2 次</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3 次</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4 次</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5 次</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6 次</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7 次</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8 次</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9 次</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10 次</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11 次</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12 次</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13 次</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14 次</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15 次</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16 次</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>フロント左</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>フロント右</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>ワイド左</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>ワイド右</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>センター</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>サラウンド左</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>サラウンド右</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>サラウンドバック左</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>サラウンドバック右</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>ハイト 1 左</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>ハイト 1 右</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>ハイト 2 左</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>ハイト 2 右</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>ハイト 3 左</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>ハイト 3 右</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>サブウーファー</translation>
    </message>
    <message>
        <source>Subwoofer 1</source>
        <translation>サブウーファー 1</translation>
    </message>
    <message>
        <source>Subwoofer 2</source>
        <translation>サブウーファー 2</translation>
    </message>
    <message>
        <source>Subwoofer 3</source>
        <translation>サブウーファー 3</translation>
    </message>
    <message>
        <source>Subwoofer 4</source>
        <translation>サブウーファー 4</translation>
    </message>
    <message>
        <source>Subwoofer Left</source>
        <translation>サブウーファー左</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>サブウーファー右</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>左ウーファー</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>右ウーファー</translation>
    </message>
    <message>
        <source>Keelson 90T</source>
        <translation>Keelson 90T</translation>
    </message>
    <message>
        <source>Keelson 90T - Left</source>
        <translation>Keelson 90T - 左</translation>
    </message>
    <message>
        <source>Keelson 90T - Right</source>
        <translation>Keelson 90T - 右</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>チャンネル 1（スピーカー）</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>チャンネル 2（スピーカー）</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>チャンネル 1（サブウーファー）</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>チャンネル 2（サブウーファー）</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>フロントスピーカー</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>ワイドスピーカー</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>センタースピーカー</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>サラウンドスピーカー</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>サラウンドバックスピーカー</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>ハイトスピーカー 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>ハイトスピーカー 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>ハイトスピーカー 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>サブウーファー</translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation>Keelson 90T スピーカー</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>ハイト 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>対応機器</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>上のリストからブランドを選択してください。</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>ターゲットカーブ</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>アップロード中：</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>アップロード完了：</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>%1% 完了</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>アップロード完了</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>機器を準備しています：%1%</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>データターミナル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>対応機器</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>製品サポート</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>ソーシャルメディア</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>保存先のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>VYK3 ファイル %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>開くファイルを選択してください</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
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
        <translation>構成</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>VYK 詳細設定</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>概要とアップロード</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>マイクを選択</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>システムを測定</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>測定結果の確認</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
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
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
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
        <translation>タイトルページを表示</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>グラフを表示</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>スピーカープロファイルの設定を表示</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>スピーカー選択を表示</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>レベル設定を表示</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>ターゲット設定を表示</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>ファイルの置き換え</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>ファイル %1 は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>ファイルの名前を入力してください。「%1」の前には、空白とピリオド以外の文字が必要です。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">エラー：ファイルを保存できません</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>新しいファイルを開いています</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>新しいファイルを開きます。変更を保存しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>ファイルを閉じています</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>アプリケーションを終了しています</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>元のファイル自体も削除しますか？</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>アップデートを確認できません</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>エラーが発生したため、アップデートを確認できません。このエラーを報告してください。</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta は最新です</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>VYK Solvane Beta の最新バージョン %1 をお使いです</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane は最新です</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>VYK Solvane の最新バージョン %1 をお使いです</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>アップデートを確認できません。ネットワーク接続を確認するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>自動保存データがあります</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>進行状況を保存しますか、破棄しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>プロジェクトには、プロジェクトファイルに保存できない値が含まれています。</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>アクセスが拒否されました：ファイルまたはそのフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>ディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>同じ名前のフォルダーが存在します。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名前が長すぎます。</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>ファイルがディスクに対して大きすぎます。</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>ファイル %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>復元されたプロジェクトを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>一度も保存されていない新しいプロジェクトに、未保存の作業があります。</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>一度も保存されていない新しいプロジェクトに、未保存の作業があります（%1 時点）。</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>プロジェクト %1 に未保存の作業があります。</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>プロジェクト %1 に未保存の作業があります（%2 時点）。</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane はその場所に未保存の作業のコピーを保管し、自動で置き換えたり削除したりします。別の名前またはフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>ファイル %1 は、VYK Solvane が自分用に保管している未保存の作業のコピーで、自動で置き換えたり削除したりされます。起動時に VYK Solvane がこの作業を提示したら別の名前で保存するか、別のフォルダーに置いたファイルのコピーを開いてください。</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>ファイル %1 にはプロジェクトが含まれていません。このファイルは VYK Solvane が自分用に保管しています。</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>このファイルは VYK Solvane が自分用に保管しています。別の名前またはフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>ベータ版アップデートがあります</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>VYK Solvane のベータ版アップデートがあります。「ダウンロード」を押すと、バージョン %1 からバージョン %2 に更新されます。</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>VYK Solvane のアップデートがあります。「ダウンロード」を押すと、バージョン %1 からバージョン %2 に更新されます。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane はフォルダー %1 に書き込めません。書き込めるようになるまで、設定、最近使ったファイル、クラッシュからの復元はオフになります。</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane はログファイル %1 に書き込めません。ログはコンソールにのみ出力されます。</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>レポートを作成できませんでした。</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>保存先がローカルファイルではありません：%1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>ファイル %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>レポートを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲットカーブ</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>EQ カーブ</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>レベル (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>スピーカープロファイルの設定</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 は %3 を使用</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>有効なスピーカーの一覧</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>レベル設定</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>プロファイル全体のレベル：%1 dB</translation>
    </message>
    <message>
        <source>%1: %2 dB, %3</source>
        <translation>%1：%2 dB、%3</translation>
    </message>
    <message>
        <source>%1: %2 dB</source>
        <translation>%1：%2 dB</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>ターゲット設定</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>ルームゲイン：%1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>ルームゲイン中心周波数：%1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>低音ブースト：%1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>低音ブースト中心周波数：%1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>ティルトレベル：%1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>ティルト開始周波数：%1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>クロスオーバー周波数：%1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>ハイパス周波数：%1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>ハイパススロープ：%1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>最小補正周波数：%1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>位相フィルター：%1 度 @ %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>位相フィルター：%1 度</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>クロスオーバースロープ：%1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>ローパス Q 値：%1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>最大補正周波数：%1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>プロジェクトに機器プロファイルがありません。</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>プロジェクトに測定コンテキストがありません。</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>プロジェクトにスピーカープロファイル %1 のレベルがありません。</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>プロジェクトにスピーカープロファイル %1 の計算済み補正がありません。エクスポートする前に計算してください。</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>プロジェクトにスピーカープロファイル %1 のターゲットカーブがありません。</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>プロジェクトにスピーカープロファイル %1 の測定がありません。</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>プロジェクトのスピーカープロファイル %2 に %1 のターゲットカーブがありません。</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>プロジェクトのスピーカープロファイル %2 に %1 の測定がありません。</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>スピーカープロファイル %1 がどの測定を使用するかがプロジェクトに記録されていません。</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>プロジェクトにスピーカープロファイル %1 のスピーカー選択がありません。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>ウィザード</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>計算に失敗しました</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>VYK 補正を計算できませんでした：%1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>計算のヘルプ</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>計算は、VYK 補正カーブを作成するステップです。ここでは、前のステップで行ったカスタム設定を部屋での実際の測定に適用し、各スピーカーやサブウーファーの出力をターゲットカーブにできるだけ近づけるよう調整します。</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>VYK 補正を計算できませんでした：%1 の測定には信号が含まれていません。マイクとスピーカーの接続を確認して、%1 をもう一度測定してください。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>構成のヘルプ</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>測定の構成では、どのスピーカーを測定するか、何か所の位置から測定するかを VYK に指定します。ほとんどの部屋では 5 か所の測定位置をお勧めします。多ければよいとは限りません。

測定の構成は 2 つまで作成できます。部屋の音響特性が変わるほど大きな変化が部屋の中で起こる場合に便利です。たとえば、降下式のスクリーンを下ろした状態で 1 セット、スクリーンを収納した状態でもう 1 セットの測定を行えます。また、大きなカーテンを閉めた状態で 1 セット、開けた状態でもう 1 セットの測定を行うこともできます。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>構成を表示できませんでした：%1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>構成を適用できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>%1 %2 に接続しています</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>接続しています。お待ちください</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>%1 %2 から切断しています</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>接続をキャンセルしています。お待ちください</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1 %2 が OTA ファームウェア更新を確認しています</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>新しいファームウェアがあります</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>バージョン %1 からバージョン %2 に更新しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>ファームウェアを %1 から %2 に更新しています。</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>%1 %2 を更新しています</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>更新しています。お待ちください</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>バージョン %1 での再起動を待っています。</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>機器を再起動しています。お待ちください</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>機器を更新しています %1%</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 をこのバージョンの VYK Solvane で使用するには、ファームウェアの更新が必要です</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>ネットワークエラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>機器に接続できません</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>内部エラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>機器を更新できません</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>機器 %1 %2 に接続しました</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>接続が完了しました</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>構成を照会しています。</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>接続完了</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>接続エラーが発生しました。機器への接続を再試行しますか？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>送信に失敗しました</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>メッセージを送信できませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>機器との接続が失われました。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>データターミナルのヘルプ</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>「データターミナル」ツールでは、対象の機器とのあいだでコマンドを手動で送受信できます。</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>%1 秒以内に応答がありません。</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>コマンドは「;」で終わります。</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>以前のテキストは破棄されました。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>VYK の使用を開始するには、左の列から機器を選択してください。VYK が機器を見つけられない場合は、コンピューターが VYK 対応機器と同じネットワークにあるか、VYK 対応機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。<byte value="xd"/>
<byte value="xd"/>
続行する前に、IP または RS-232 の制御システムをすべて切断してください。</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>クイック測定を始めるには、左の列から機器を選択してください。VYK が機器を見つけられない場合は、コンピューターが機器と同じネットワークにあるか、機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。<byte value="xd"/>
<byte value="xd"/>
続行する前に、IP または RS-232 の制御システムをすべて切断してください。</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>VYK の設定を削除する機器を左の列から選択してください。VYK が機器を見つけられない場合は、コンピューターが機器と同じネットワークにあるか、機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>VYK でファームウェアを更新するには、左の列から機器を選択してください。VYK が対応機器を見つけられない場合は、コンピューターが VYK でファームウェアを更新できる機器と同じネットワークにあるか、そのような機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。</translation>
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
ペアリングする機器を左の列から選択してください。VYK が機器を見つけられない場合は、機器が USB ケーブルでコンピューターに接続されているかを確認してください。

Keelson 90T スピーカーはすべて、工場出荷時には「左」スピーカーとして設定されており、「右」スピーカーとのペアリングを自動的に探します。90T のペアを VYK で使えるように設定するには、一方を「右」スピーカーに設定する必要があります。スピーカーは同じ名前の場合にのみペアリングできます。

90T を複数ペアでペアリングする場合は、追加のペアごとに別の名前を使う必要があります。Keelson 90T スピーカーには、ペアリングする相手のスピーカーと一致していれば、最大 14 文字の名前を自由に付けられます。

スピーカーの数が奇数の場合（例：1 台をセンターチャンネルとして使う場合）は、以下の手順に従いますが、「右」スピーカーとペアリングしようとしないよう、ペアリングメニューで別の名前に変更してください。

1. 両方のスピーカーを AC 電源に接続します
2. 付属の USB ケーブルで、「右」の位置に置いたスピーカーにノートパソコンを接続します
3. 90T スピーカーのアイコンをクリックします
4. ドロップダウンメニューで「タイプ」を「右」に設定します
5. 「変更を適用」をクリックします
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>操作する機器を左の列から選択してください。VYK が機器を見つけられない場合は、コンピューターが機器と同じネットワークにあるか、機器が USB ケーブルでコンピューターに接続されているかを確認してください。機器の電源プラグが差し込まれ、電源がオンになっていることを確認してください。</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>ネットワークエラーが発生しました。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>機器に接続できません</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>内部エラーが発生しました</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新エラー</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>機器を更新できません</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>新しい VYK ファイルを作成</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>既存の VYK ファイルを開く</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>クイック測定</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>イコライゼーションをリセット</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>ペアリングツール</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>レベルを準備できませんでした：%1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>レベルを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>スピーカーレベルのヘルプ</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>スピーカーレベルでは、システム全体のターゲットレベルと、ターゲットレベルに対するシステム内の各スピーカーのレベルを調整できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>測定結果の確認</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>測定結果の確認のヘルプ</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>測定結果の確認では、各スピーカーの元の（未加工の）測定結果を表示できます。ここで特定のスピーカーを再測定することもできます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>初期化しています</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>測定のヘルプ</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>測定のステップでは、各スピーカーチャンネルから一連のテスト信号を再生して結果を録音し、後で VYK 補正を計算する際に使用します。この処理は複数の位置で繰り返されます（ほとんどの部屋では 5 か所での測定をお勧めします）。

この処理中は、画面の指示に注意深く従ってください。指示の内容は、使用している VYK 対応マイクのモデルによって異なります。指示に従うことで、より良い VYK 補正が得られます。</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>測定しています。お待ちください。</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>位置 %2 から%1を測定しています</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>部屋の前方</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>部屋の天井</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>部屋の左後方</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>部屋の右後方</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>部屋の無効な領域</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>位置 %1 から測定しています</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>位置 %1 でマイクを耳の高さに持ち、真上の天井に向けてください。マイクの正面を%2に向けてください。</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>測定が完了しました</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>まもなく再開します。</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>測定結果を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>測定に失敗しました</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>注意が必要です</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>背景ノイズが大きすぎるか、音量が不足しています。</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK は相対ディレイを測定する準備ができました。マイクをメインのリスニング位置に置き、「再開」をクリックしてください。</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>スピーカー距離の測定に失敗しました：%1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS は相対ディレイに切り替えます。問題はありません。システムのタイムアライメントは正しく調整されます。先に進むには「続行」をクリックしてください。</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>サブウーファーの音量が低すぎます。音量を約 %1 dB 上げて再試行するか、「続行」をクリックして先に進んでください。</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>サブウーファーの音量が高すぎます。音量を約 %1 dB 下げて再試行するか、「続行」をクリックして先に進んでください。</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>前の位置から測定を続行します。</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>重大なオーディオの問題のため、VYK は測定を完了できませんでした。マイクとスピーカーの接続を確認してください。</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>オーディオ機器を検出できません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>測定は一時停止中です。続けるには「再開」を押してください</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>すべての位置の測定が完了しました。「続行」をクリックして先に進んでください。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>キャリブレーションファイルを参照</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>マイクのエラー</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>マイクの選択で、利用可能なマイクを列挙できませんでした。以前に VYK Solvane によるオーディオ録音機器へのアクセスを拒否したか、現在のユーザーにこのアクセスを許可する十分な権限がないことが原因と考えられます。システム管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>マイクの選択で、選択したマイクを設定できませんでした。マイクが別のアプリケーションで使用中か、接続が切断された可能性があります。「マイクを更新」を押して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>キャリブレーションファイルが見つかりません</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>エラー：キャリブレーションファイルをダウンロードできません</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>マイクの選択のヘルプ</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>マイクの選択では、使用しているマイクの種類を VYK ソフトウェアに伝えます。VYK は補正カーブの計算時に個々のマイクの特性を考慮するため、このステップは重要です。

一部のマイクには 6 桁のシリアル番号があり、VYK ソフトウェアはそのマイク専用の非常に正確な特性カーブをダウンロードできます。このようなマイクをお持ちの場合は、マイク本体と製品の箱の両方に記載されているシリアル番号を入力して「ダウンロード」を押すと、VYK がお使いのマイクの特性カーブを自動的にダウンロードします。</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>ファイルを開くことも読み込むこともできません。</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>ファイルが破損しているか、名前が示すものとは別のマイクのファイルです。</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>キャリブレーションファイルのバージョンがこのプログラムより新しくなっています。更新を確認してください。</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>このファイルは、このプログラムの形式のキャリブレーションファイルではありません（周波数とレベルを並べたテキストファイルは使用できません）。</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>このファイルには、どのマイクのキャリブレーションファイルよりもはるかに多くのポイントが含まれています。</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>ファイルのポイントが 15 Hz から 20 kHz の間に 1 つもありません。</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>ファイル全体のレベルが、どの測定用マイクのレベルからも大きく外れています。</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>ファイルの周波数特性は、15 Hz から 20 kHz の間で、どの測定用マイクよりも大きく変動しています。</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>このファイルは、サブウーファー帯域をスピーカー帯域に対して、どの測定用マイクよりも大きく上げ下げしてしまいます。</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>キャリブレーションファイルが拒否されました</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>キャリブレーションファイル %1 は使用できません。%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>不完全な測定が見つかりました</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>開いたファイルには不完全な測定が含まれています。

機器に接続して測定を再開するには、OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>ファイルを開けません。ファイルの場所が見つからないか、ファイルが破損しています。

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>ファイルを開くのヘルプ</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>「ファイルを開く」では、以前に保存した VYK の測定と補正を開くことができます。</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>信号が測定されませんでした</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>このプロジェクトの %1 の測定には信号が含まれていないため、補正を計算できません。マイクとスピーカーの接続を確認して、%1 をもう一度測定してください。

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>識別音を再生</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化しています</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>ペアリングツールのヘルプ</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>「ペアリングツール」では、機器の左/右の役割を手動で割り当てることができます。</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>役割を選択</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>識別音を再生しています</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>識別音の再生が終了しました</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>役割を設定しています</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>変更が完了しました</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>起動画面に進むには「続行」を、さらに変更するには「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>変更完了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>オーディオ機器の電源を入れ直してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>機器との接続が失われました。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>更新に失敗しました。</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセルしました</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>自動位相調整：
サブウーファーの位相を左右のフロントスピーカーに合わせます</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>初期化しています。お待ちください。</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>測定しています。お待ちください。</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>メインのリスニング位置で、マイクの正面が部屋の前方を向くように調整してください</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>重大なオーディオの問題のため、VYK は測定を完了できませんでした。マイクとスピーカーの接続を確認してください。</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>背景ノイズが大きすぎるか、音量が不足しています。</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>メインのリスニング位置から測定を続行します。</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>オーディオ機器を検出できません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>自動位相調整は一時停止中です。続けるには「再開」を押してください</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>位相調整を行う前に、VYK 補正を機器にアップロードする必要があります。</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>VYK 補正のアップロードが必要です</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>確認に戻る</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>位相調整が完了しました</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK はフロントチャンネルとサブウーファーの間の位相の最適化を終え、設定をオーディオ機器にアップロードしました。</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>自動位相調整のヘルプ</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>VEN プリアンプと VEN プリメインアンプは、VYK Solvane と組み合わせることで、サブウーファーの位相を左右のフロントスピーカーに合わせることができます。

対応する測定用マイクを接続し、メインのリスニング位置に置いてください。「開始」を押すと、ソフトウェアは各サブウーファーと各フロントスピーカーのペアでテストスイープを再生し、いくつかの位相設定での合成を測定して、最適な組み合わせを選び、位相設定を機器にアップロードします。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>クイック測定</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>スナップ撮影</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>スナップ消去</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>接続された機器には測定できるものがありません。</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>スナップショット %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>機器との接続が失われました。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>重大なオーディオの問題のため、VYK は測定を完了できませんでした。</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>選択した機器はクイック測定に対応していません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>クイック測定のヘルプ</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>クイック測定は、1 台のスピーカーでスイープを連続再生して測定した特性カーブを表示します。音響特性を見ながら、スピーカーの位置や設定（たとえばサブウーファーの位相やレベル）を試すことができます。

スナップショット機能を使うと現在のカーブがグラフに残るため、その後の変更後に測定したカーブと比較できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreset_equalization_screen</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are about to remove all VYK settings from this device. Do you wish to continue?</source>
        <translation>この機器からすべての VYK 設定を削除しようとしています。続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>機器から VYK 設定を削除しています。お待ちください：%1%</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>VYK 設定を削除しました。</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>接続されたオーディオ機器から VYK のイコライゼーションパラメーターを削除しました。
クロスオーバー、レベル、距離など、VYK Solvane による一部の調整はそのまま残ります。
変更を反映するには、機器の電源を入れ直す（オフにしてからオンにする）必要があります。
ようこそ画面に戻るには OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>機器との接続が失われました。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>オーディオ機器の電源を入れ直してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>「機器から VYK 設定を削除」のヘルプ</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>「機器から VYK 設定を削除」は、この機器にアップロードされたすべての VYK 設定を削除します。</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>削除が拒否されました</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>この機器から VYK 設定を削除できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>カーブビューアー</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>VYK の結果の PDF を作成</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>自動位相調整</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>機器にアップロード</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>アップロードできます</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane は補正を機器にアップロードする準備ができました。アップロードを実行するには「今すぐアップロード」を選択してください。アップロード前に構成を編集するには「設定を調整」を選択してください。カーブビューアーと PDF エクスポート機能を使うには「確認」を選択してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>設定を調整</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane は補正を機器にアップロードする準備ができました。アップロードを実行するには「今すぐアップロード」を選択してください。カーブビューアーと PDF エクスポート機能を使うには「確認」を選択してください。</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>確認のヘルプ</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>確認では、VYK 補正を機器にアップロードする前にその内容を表示します。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>スピーカーの選択</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>スピーカーの選択を準備できませんでした：%1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>スピーカーの選択を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>スピーカーの選択のヘルプ</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>スピーカーの選択では、前のステップで設定した各プロファイルで使用するスピーカーを指定できます。たとえば、プロファイル A は、すべてのスピーカーを 80Hz でサブウーファーにクロスオーバーする 7.1.4 チャンネルのサラウンド再生用に設定し、プロファイル B は、サブウーファーなしでフロントスピーカーの全帯域を使う 2 チャンネル再生用に設定できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>スピーカープロファイル</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>スピーカープロファイルを準備できませんでした：%1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>スピーカープロファイルを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>スピーカープロファイルのヘルプ</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>スピーカープロファイルでは、複数の VYK プロファイルに対応した機器にアップロードできるシステムプロファイルを最大 4 つ作成できます。これにより、複数の VYK 補正シナリオを作成できます。たとえば、プロファイル A は、すべてのスピーカーを 80Hz でサブウーファーにクロスオーバーする 7.1.4 チャンネルのサラウンド再生用に設定し、プロファイル B は、サブウーファーなしでフロントスピーカーの全帯域を使う 2 チャンネル再生用に設定できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>デモモード</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>ターゲットカーブ</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>ターゲットカーブを準備できませんでした：%1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>ターゲットカーブを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>ターゲットカーブのヘルプ</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>ターゲットの調整では、ルームゲインのターゲットを調整し、VYK が補正を行う上限の周波数を設定できます。スピーカーについては、クロスオーバー設定、スロープ、ローパス Q 値を調整できます。サブウーファーについては、クロスオーバー設定、スロープ、VYK が補正を行う下限の周波数を調整できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>更新しています。
%1% 完了しました。</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 を %2 に更新しました</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>ファームウェアの更新が完了しました</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>%1 を %2 に更新しました。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>オーディオ機器の電源を入れ直してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>機器との接続が失われました。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>更新に失敗しました。</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>ファームウェア更新のヘルプ</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>「ファームウェア更新」ツールでは、機器のファームウェアを手動で更新できます。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>選択した更新ファイルはローカルファイルではありません。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>アップロードが完了しました</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>アップロードが正常に完了しました。</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>アップロードはキャンセルされました</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>アップロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>機器との接続が失われました。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>オーディオ機器の電源を入れ直してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>アップロードのヘルプ</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>アップロードでは、VYK 補正カーブと設定を機器に送信します。</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>アップロードが拒否されました</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>補正をアップロードできません：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>カーブビューアーのヘルプ</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>測定・補正カーブビューアーでは、システム内の各スピーカーの測定カーブ、ターゲットカーブ、VYK 補正カーブを確認できます。すべてのカーブを 1 つのグラフに重ねて表示することも、カーブの表示をオン/オフして個別に表示することもできます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>VYK の結果の PDF を作成</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>「VYK の結果の PDF を作成」のヘルプ</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>「VYK の結果の PDF を作成」では、VYK 補正の詳細を記した PDF ファイルを保存できます。この PDF には、測定カーブ、ターゲットカーブ、VYK 補正カーブのグラフが含まれます。概要グラフ、個別のスピーカーグループ、設定のどれを PDF ファイルに含めるかを選択できます。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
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
        <translation>不明</translation>
    </message>
</context>
</TS>
