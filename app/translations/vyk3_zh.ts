<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>About</name>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Library Version: %1</source>
        <translation>库版本：%1</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可</translation>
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
        <translation>平直</translation>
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
        <translation>重置图表缩放</translation>
    </message>
    <message>
        <source>Zoom in graph</source>
        <translation>放大图表</translation>
    </message>
    <message>
        <source>Zoom out graph</source>
        <translation>缩小图表</translation>
    </message>
    <message>
        <source>Subwoofer Crossover Frequency
(or Low-Frequency Extension)</source>
        <translation>低音炮分频频率
（或低频延伸）</translation>
    </message>
    <message>
        <source>Crossover Slope</source>
        <translation>分频斜率</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor</source>
        <translation>低通 Q 值</translation>
    </message>
    <message>
        <source>High-Frequency Extension</source>
        <translation>高频延伸</translation>
    </message>
    <message>
        <source>High-Pass Frequency (Hz)</source>
        <translation>高通频率 (Hz)</translation>
    </message>
    <message>
        <source>High-Pass Slope</source>
        <translation>高通斜率</translation>
    </message>
    <message>
        <source>Minimum Correction
Frequency (Hz)</source>
        <translation>最低校正
频率 (Hz)</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>配置方案通用设置</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target)</source>
        <translation>自动检测（系统整体目标）</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Room Gain (dB)</source>
        <translation>房间增益 (dB)</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency (Hz)</source>
        <translation>房间增益中心频率 (Hz)</translation>
    </message>
    <message>
        <source>Bass Boost (dB)</source>
        <translation>低音增强 (dB)</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency (Hz)</source>
        <translation>低音增强中心频率 (Hz)</translation>
    </message>
    <message>
        <source>Tilt Level (dB)</source>
        <translation>倾斜电平 (dB)</translation>
    </message>
    <message>
        <source>Tilt Start Frequency (Hz)</source>
        <translation>倾斜起始频率 (Hz)</translation>
    </message>
</context>
<context>
    <name>AppModeSelection</name>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>欢迎使用 VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.</source>
        <translation>VYK Solvane 会测量房间如何影响音箱的声音，并为您的处理器计算校正，让您听到的声音更接近录音本身。只需一支测量麦克风和几分钟时间。</translation>
    </message>
    <message>
        <source>Please choose a mode:</source>
        <translation>请选择模式：</translation>
    </message>
    <message>
        <source>Auto Mode makes VYK simple, freeing you from complex settings or adjustments.</source>
        <translation>自动模式让 VYK 简单易用，免去复杂的设置和调整。</translation>
    </message>
    <message>
        <source>Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.</source>
        <translation>专业模式让您完全掌控 VYK。您可以设置电平和分频点，调整低通频率和最高校正频率，配置并命名多个音箱配置方案，等等。</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Please wait while calculating</source>
        <translation>正在计算，请稍候</translation>
    </message>
    <message>
        <source>Calculation canceled</source>
        <translation>计算已取消</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>ConfigureTr</name>
    <message>
        <source>Measurement A</source>
        <translation>测量 A</translation>
    </message>
    <message>
        <source>Measurement B</source>
        <translation>测量 B</translation>
    </message>
    <message>
        <source>Measurement C</source>
        <translation>测量 C</translation>
    </message>
    <message>
        <source>Measurement D</source>
        <translation>测量 D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Number of positions</source>
        <translation>位置数量</translation>
    </message>
    <message>
        <source>Height 1</source>
        <translation>顶置 1</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>顶置 2</translation>
    </message>
    <message>
        <source>Height 3</source>
        <translation>顶置 3</translation>
    </message>
    <message>
        <source>Front Amp</source>
        <translation>前置功放</translation>
    </message>
    <message>
        <source>Surround Amp</source>
        <translation>环绕功放</translation>
    </message>
    <message>
        <source>Back Amp</source>
        <translation>后环绕功放</translation>
    </message>
    <message>
        <source>Height 2 Amp</source>
        <translation>顶置 2 功放</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>前置音箱</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>宽声道音箱</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>中置音箱</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>环绕音箱</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>后环绕音箱</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>顶置音箱 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>顶置音箱 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>顶置音箱 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>低音炮</translation>
    </message>
    <message>
        <source>Front In-Ceiling</source>
        <translation>前部吸顶</translation>
    </message>
    <message>
        <source>Middle In-Ceiling</source>
        <translation>中部吸顶</translation>
    </message>
    <message>
        <source>Back In-Ceiling</source>
        <translation>后部吸顶</translation>
    </message>
    <message>
        <source>Front Dolby</source>
        <translation>前部 Dolby</translation>
    </message>
    <message>
        <source>Middle Dolby</source>
        <translation>中部 Dolby</translation>
    </message>
    <message>
        <source>Back Dolby</source>
        <translation>后部 Dolby</translation>
    </message>
    <message>
        <source>Front On-Wall</source>
        <translation>前部壁挂</translation>
    </message>
    <message>
        <source>Back On-Wall</source>
        <translation>后部壁挂</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前置</translation>
    </message>
    <message>
        <source>Main Back</source>
        <translation>后环绕（主区域）</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>区域 2</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>环绕</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后环绕</translation>
    </message>
    <message>
        <source>Zone 2 On Demand</source>
        <translation>区域 2（按需）</translation>
    </message>
    <message>
        <source>Front Wide</source>
        <translation>前置宽声道</translation>
    </message>
    <message>
        <source>Front (Bi-Amp)</source>
        <translation>前置（双功放）</translation>
    </message>
    <message>
        <source>Height 1 Amp</source>
        <translation>顶置 1 功放</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>One Sub</source>
        <translation>一个低音炮</translation>
    </message>
    <message>
        <source>Two Mono</source>
        <translation>两个（单声道）</translation>
    </message>
    <message>
        <source>Two Stereo</source>
        <translation>两个（立体声）</translation>
    </message>
    <message>
        <source>One</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>左和右</translation>
    </message>
    <message>
        <source>Left Only</source>
        <translation>仅左</translation>
    </message>
    <message>
        <source>Right Only</source>
        <translation>仅右</translation>
    </message>
    <message>
        <source>Mono Bridge</source>
        <translation>单声道桥接</translation>
    </message>
    <message>
        <source>Stereo Bridge</source>
        <translation>立体声桥接</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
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
        <translation>单位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>顶置</translation>
    </message>
    <message>
        <source>Height (Atmos)</source>
        <translation>顶置 (Atmos)</translation>
    </message>
    <message>
        <source>Back (No Atmos)</source>
        <translation>后环绕（无 Atmos）</translation>
    </message>
    <message>
        <source>Front Left Distance</source>
        <translation>左前距离</translation>
    </message>
    <message>
        <source>Channel 1 (Speaker)</source>
        <translation>声道 1（音箱）</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>声道 2（音箱）</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>声道 1（低音炮）</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>声道 2（低音炮）</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>配置方案通用设置</translation>
    </message>
</context>
<context>
    <name>Connecting</name>
    <message>
        <source>Passcode</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>Please enter your passcode</source>
        <translation>请输入访问码</translation>
    </message>
    <message>
        <source>Enter a passcode</source>
        <translation>输入访问码</translation>
    </message>
</context>
<context>
    <name>CurveViewer</name>
    <message>
        <source>Curve Viewer</source>
        <translation>曲线查看器</translation>
    </message>
</context>
<context>
    <name>CurveViewerTr</name>
    <message>
        <source>Profile</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>音箱</translation>
    </message>
    <message>
        <source>Show All Positions (unaltered)</source>
        <translation>显示所有位置（未修改）</translation>
    </message>
    <message>
        <source>Show Combined (unaltered)</source>
        <translation>显示合并结果（未修改）</translation>
    </message>
    <message>
        <source>Show Combined (with level adjustment)</source>
        <translation>显示合并结果（含电平调整）</translation>
    </message>
    <message>
        <source>Show Combined (with bass management &amp; level adjustment)</source>
        <translation>显示合并结果（含低音管理和电平调整）</translation>
    </message>
    <message>
        <source>Show Target Curve</source>
        <translation>显示目标曲线</translation>
    </message>
    <message>
        <source>Show Corrected Curve</source>
        <translation>显示校正后曲线</translation>
    </message>
    <message>
        <source>Show VYK Adjustment</source>
        <translation>显示 VYK 调整</translation>
    </message>
</context>
<context>
    <name>DataTerminal</name>
    <message>
        <source>Data Terminal</source>
        <translation>数据终端</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Launch VYK</source>
        <translation>启动 VYK</translation>
    </message>
</context>
<context>
    <name>DiscoveryColumn</name>
    <message>
        <source>Choose a device</source>
        <translation>选择设备</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>This screen is not available.</source>
        <translation>此界面不可用。</translation>
    </message>
</context>
<context>
    <name>ExportPDF</name>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Please choose an export location</source>
        <translation>请选择导出位置</translation>
    </message>
    <message>
        <source>PDF files %1</source>
        <translation>PDF 文件 %1</translation>
    </message>
    <message>
        <source>Please wait while exporting PDF</source>
        <translation>正在导出 PDF，请稍候</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Select the update file for the %1</source>
        <translation>请选择 %1 的更新文件</translation>
    </message>
    <message>
        <source>Firmware update files %1</source>
        <translation>固件更新文件 %1</translation>
    </message>
</context>
<context>
    <name>HeaderAdvanced</name>
    <message>
        <source>Select a profile to review:</source>
        <translation>选择要查看的配置方案：</translation>
    </message>
    <message>
        <source>Select Profile to Adjust:</source>
        <translation>选择要调整的配置方案：</translation>
    </message>
    <message>
        <source>Select a Measurement:</source>
        <translation>选择测量：</translation>
    </message>
</context>
<context>
    <name>HeaderHelpButton</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>HeaderMain</name>
    <message>
        <source>(optional)</source>
        <translation>（可选）</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Other tools</source>
        <translation>其他工具</translation>
    </message>
    <message>
        <source>Welcome to VYK Solvane</source>
        <translation>欢迎使用 VYK Solvane</translation>
    </message>
    <message>
        <source>VYK Solvane measures how your room colours the sound of your receiver, amplifier, wireless speakers or subwoofer, and computes the correction that brings it back to the target you choose. Start a new project to measure your room at several listening positions, or open one you saved earlier to continue where you left off.</source>
        <translation>VYK Solvane 会测量房间对接收机、功放、无线音箱或低音炮声音的影响，并计算出让声音回到您所选目标的校正。新建项目即可在多个聆听位置测量房间，或打开之前保存的项目继续工作。</translation>
    </message>
    <message>
        <source>Keep the measurement microphone at ear height, pointing at the ceiling, and keep the room quiet while the sweeps play. The tools on the left measure quickly without a project, remove a correction from the device, pair speakers or update the firmware.</source>
        <translation>请将测量麦克风置于耳朵高度并朝向天花板，扫频播放期间保持房间安静。左侧的工具可以不建项目快速测量、从设备移除校正、配对音箱或更新固件。</translation>
    </message>
</context>
<context>
    <name>LegendTr</name>
    <message>
        <source>Measurement</source>
        <translation>合并测量
（含电平调整）</translation>
    </message>
    <message>
        <source>Bass Managed Measurement</source>
        <translation>低音管理后的测量</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标曲线</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>VYK 调整
（均衡曲线）</translation>
    </message>
    <message>
        <source>Combined Measurement</source>
        <translation>合并测量</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Levels</source>
        <translation>电平</translation>
    </message>
</context>
<context>
    <name>LevelsTr</name>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Phase Frequency</source>
        <translation>相位频率</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Auto-detect (system wide target and all channels)</source>
        <translation>自动检测（系统整体目标及所有声道）</translation>
    </message>
    <message>
        <source>Profile Wide Settings</source>
        <translation>配置方案通用设置</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level)</source>
        <translation>自动检测（系统整体电平）</translation>
    </message>
    <message>
        <source>Auto-detect (system wide level and all channels)</source>
        <translation>自动检测（系统整体电平及所有声道）</translation>
    </message>
    <message>
        <source>Autodetect</source>
        <translation>自动检测</translation>
    </message>
</context>
<context>
    <name>License</name>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可</translation>
    </message>
</context>
<context>
    <name>ListRowPill</name>
    <message>
        <source> (required)</source>
        <translation>（必填）</translation>
    </message>
</context>
<context>
    <name>ListViewDevices</name>
    <message>
        <source>Searching for devices</source>
        <translation>正在搜索设备</translation>
    </message>
</context>
<context>
    <name>ListViewFile</name>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
</context>
<context>
    <name>ListViewMicrophone</name>
    <message>
        <source>Microphone not found. Please check that an VYK compatible  microphone is connected to your computer using a USB cable and press &apos;Refresh Mics&apos;.</source>
        <translation>未找到麦克风。请检查兼容 VYK 的麦克风是否已通过 USB 线连接到电脑，然后点击“刷新麦克风”。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>ListViewSerialNumber</name>
    <message>
        <source>No serial numbers found. Try and submit a serial number below.</source>
        <translation>未找到序列号。请在下方输入序列号。</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>MeasurementReview</name>
    <message>
        <source>Measurement Review</source>
        <translation>查看测量结果</translation>
    </message>
</context>
<context>
    <name>MicrophoneSelection</name>
    <message>
        <source>Microphone Selection</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Select a microphone</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Refresh Mics</source>
        <translation>刷新麦克风</translation>
    </message>
    <message>
        <source>Select a serial number that matches the serial number found on the microphone</source>
        <translation>请选择与麦克风上所印序列号一致的序列号</translation>
    </message>
    <message>
        <source>If VYK does not display the serial number of your VYK compatible microphone, enter it below to download your calibration file or browse for an existing calibration file (%1).</source>
        <translation>如果 VYK 没有显示您的 VYK 兼容麦克风的序列号，请在下方输入序列号以下载校准文件，或浏览选择现有的校准文件 (%1)。</translation>
    </message>
    <message>
        <source>Enter a 6 digit serial number</source>
        <translation>输入 6 位序列号</translation>
    </message>
    <message>
        <source>Web Download</source>
        <translation>网页下载</translation>
    </message>
    <message>
        <source>Use this link to download a calibration file if the automatic download button on this page is not working correctly.</source>
        <translation>如果本页的自动下载按钮无法正常工作，请使用此链接下载校准文件。</translation>
    </message>
    <message>
        <source>Please choose a calibration file to open</source>
        <translation>请选择要打开的校准文件</translation>
    </message>
    <message>
        <source>Calibration files %1</source>
        <translation>校准文件 %1</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Developer mode is not available in this version.</source>
        <translation>此版本不提供开发者模式。</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>Opening File</source>
        <translation>正在打开文件</translation>
    </message>
    <message>
        <source>Please wait while opening the file</source>
        <translation>正在打开文件，请稍候</translation>
    </message>
</context>
<context>
    <name>PairingTool</name>
    <message>
        <source>Pairing Tool</source>
        <translation>配对工具</translation>
    </message>
</context>
<context>
    <name>PhaseAdjust</name>
    <message>
        <source>Automatic Phase Adjustment</source>
        <translation>自动相位调整</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart</source>
        <translation>更改将在应用程序重新启动后生效</translation>
    </message>
</context>
<context>
    <name>PreferencesTr</name>
    <message>
        <source>Please choose a mode:
· Auto Mode keeps VYK simple, freeing you from complex settings or adjustments.
· Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass frequencies, maximum and minimum correction frequencies, configure and name multiple measurement sets and speaker profiles, and much more.</source>
        <translation>请选择模式：
· 自动模式让 VYK 保持简单，免去复杂的设置和调整。
· 专业模式让您完全掌控 VYK。您可以设置电平和分频点，调整低通频率、最高和最低校正频率，配置并命名多组测量和多个音箱配置方案，等等。</translation>
    </message>
    <message>
        <source>Enable demo mode which allows connections to demonstration devices. The application must be restarted for this change to take effect.</source>
        <translation>启用演示模式，允许连接演示设备。需要重新启动应用程序才能使此更改生效。</translation>
    </message>
    <message>
        <source>Choose your desired language. The application must be restarted for language changes to take effect.</source>
        <translation>请选择所需语言。需要重新启动应用程序才能使语言更改生效。</translation>
    </message>
    <message>
        <source>Enable analytics to improve future versions of VYK Solvane.</source>
        <translation>启用分析以帮助改进 VYK Solvane 的后续版本。</translation>
    </message>
    <message>
        <source>Enable Beta Update to be notified of new beta versions of the application. Leave this setting off for notifications of more stable versions of the application.</source>
        <translation>启用测试版更新后，将在有新的测试版时通知您。关闭此设置则只通知较稳定的版本。</translation>
    </message>
    <message>
        <source>VYK Mode</source>
        <translation>VYK 模式</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Beta Update</source>
        <translation>测试版更新</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Professional Mode</source>
        <translation>专业模式</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Maximum Correction
Frequency (Hz)</source>
        <translation>最高校正
频率 (Hz)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not %1</source>
        <translation>%1：否</translation>
    </message>
</context>
<context>
    <name>QPITextbox</name>
    <message>
        <source>Enter a value</source>
        <translation>输入数值</translation>
    </message>
</context>
<context>
    <name>QuickMeasure</name>
    <message>
        <source>Quick Measure</source>
        <translation>快速测量</translation>
    </message>
    <message>
        <source>Apply Processing</source>
        <translation>使用 VYK 校正</translation>
    </message>
    <message>
        <source>Level: %1 db SPL</source>
        <translation>电平：%1 dB SPL</translation>
    </message>
</context>
<context>
    <name>ReconnectingTo</name>
    <message>
        <source>Select a %1 %2 Device to Continue</source>
        <translation>请选择一台 %1 %2 设备以继续</translation>
    </message>
    <message>
        <source>Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have been discovered, check to make sure your computer is on the same network as your VYK compatible devcies or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>请从左侧列表中选择要重新连接的 %1 %2 设备。如果未发现任何设备，请检查电脑是否与 VYK 兼容设备处于同一网络，或 VYK 兼容设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotes</name>
    <message>
        <source>The program runs on Linux desktops, with its menus inside the main window.</source>
        <translation>本程序可在 Linux 桌面上运行，菜单位于主窗口内。</translation>
    </message>
    <message>
        <source>Demo devices let you try every step without hardware.</source>
        <translation>借助演示设备，无需硬件即可体验每个步骤。</translation>
    </message>
    <message>
        <source>Projects can be opened from the desktop by passing them to the program.</source>
        <translation>可以从桌面将项目传递给程序来打开项目。</translation>
    </message>
    <message>
        <source>Quick measurement of a single listening position.</source>
        <translation>快速测量单个聆听位置。</translation>
    </message>
    <message>
        <source>Phase adjustment between the subwoofer and the main speakers.</source>
        <translation>低音炮与主音箱之间的相位调整。</translation>
    </message>
    <message>
        <source>Speaker profiles: keep several corrections for one room and switch between them.</source>
        <translation>音箱配置方案：为同一房间保存多个校正，并在它们之间切换。</translation>
    </message>
    <message>
        <source>Target curves can be edited point by point.</source>
        <translation>目标曲线可以逐点编辑。</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>RemeasureTr</name>
    <message>
        <source>Remeasure</source>
        <translation>重新测量</translation>
    </message>
</context>
<context>
    <name>ResetEqualization</name>
    <message>
        <source>Reset Equalization</source>
        <translation>重置均衡</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>摘要与上传</translation>
    </message>
    <message>
        <source>Thank you for using Velqor Room Correction (VYK). If your measurements are complete, you may upload results to your device. Furthermore, you can view your measurement and correction curves or save a PDF of your measurement and correction curves to easily reference at a later time.</source>
        <translation>感谢您使用 Velqor Room Correction (VYK)。如果测量已完成，您可以将结果上传到设备。此外，您还可以查看测量曲线和校正曲线，或将其保存为 PDF，方便日后参考。</translation>
    </message>
</context>
<context>
    <name>SpeakerEnables</name>
    <message>
        <source>Speaker Selection</source>
        <translation>音箱选择</translation>
    </message>
</context>
<context>
    <name>SpeakerProfile</name>
    <message>
        <source>Speaker Profile</source>
        <translation>音箱配置方案</translation>
    </message>
</context>
<context>
    <name>SpeakerProfilesTr</name>
    <message>
        <source>Rename: </source>
        <translation>重命名：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>StringHelperTr</name>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1 阶</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2 阶</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3 阶</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4 阶</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5 阶</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6 阶</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7 阶</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8 阶</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9 阶</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10 阶</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11 阶</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>12 阶</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>13 阶</translation>
    </message>
    <message>
        <source>14th</source>
        <translation>14 阶</translation>
    </message>
    <message>
        <source>15th</source>
        <translation>15 阶</translation>
    </message>
    <message>
        <source>16th</source>
        <translation>16 阶</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左前</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右前</translation>
    </message>
    <message>
        <source>Left Wide</source>
        <translation>左宽</translation>
    </message>
    <message>
        <source>Right Wide</source>
        <translation>右宽</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>音箱</translation>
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
        <translation>中置</translation>
    </message>
    <message>
        <source>Surround Left</source>
        <translation>左环绕</translation>
    </message>
    <message>
        <source>Surround Right</source>
        <translation>右环绕</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>左后环绕</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>右后环绕</translation>
    </message>
    <message>
        <source>Height 1 Left</source>
        <translation>顶置 1 左</translation>
    </message>
    <message>
        <source>Height 1 Right</source>
        <translation>顶置 1 右</translation>
    </message>
    <message>
        <source>Height 2 Left</source>
        <translation>顶置 2 左</translation>
    </message>
    <message>
        <source>Height 2 Right</source>
        <translation>顶置 2 右</translation>
    </message>
    <message>
        <source>Height 3 Left</source>
        <translation>顶置 3 左</translation>
    </message>
    <message>
        <source>Height 3 Right</source>
        <translation>顶置 3 右</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>低音炮</translation>
    </message>
    <message>
        <source>Subwoofer 1</source>
        <translation>低音炮 1</translation>
    </message>
    <message>
        <source>Subwoofer 2</source>
        <translation>低音炮 2</translation>
    </message>
    <message>
        <source>Subwoofer 3</source>
        <translation>低音炮 3</translation>
    </message>
    <message>
        <source>Subwoofer 4</source>
        <translation>低音炮 4</translation>
    </message>
    <message>
        <source>Subwoofer Left</source>
        <translation>左低音炮</translation>
    </message>
    <message>
        <source>Subwoofer Right</source>
        <translation>右低音炮</translation>
    </message>
    <message>
        <source>Left Woofer</source>
        <translation>左低音单元</translation>
    </message>
    <message>
        <source>Right Woofer</source>
        <translation>右低音单元</translation>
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
        <translation>声道 1（音箱）</translation>
    </message>
    <message>
        <source>Channel 2 (Speaker)</source>
        <translation>声道 2（音箱）</translation>
    </message>
    <message>
        <source>Channel 1 (Sub)</source>
        <translation>声道 1（低音炮）</translation>
    </message>
    <message>
        <source>Channel 2 (Sub)</source>
        <translation>声道 2（低音炮）</translation>
    </message>
    <message>
        <source>Fronts</source>
        <translation>前置音箱</translation>
    </message>
    <message>
        <source>Wides</source>
        <translation>宽声道音箱</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>中置音箱</translation>
    </message>
    <message>
        <source>Surrounds</source>
        <translation>环绕音箱</translation>
    </message>
    <message>
        <source>Backs</source>
        <translation>后环绕音箱</translation>
    </message>
    <message>
        <source>Heights 1</source>
        <translation>顶置音箱 1</translation>
    </message>
    <message>
        <source>Heights 2</source>
        <translation>顶置音箱 2</translation>
    </message>
    <message>
        <source>Heights 3</source>
        <translation>顶置音箱 3</translation>
    </message>
    <message>
        <source>Subwoofers</source>
        <translation>低音炮</translation>
    </message>
    <message>
        <source>Keelson(s) 90T</source>
        <translation>Keelson 90T 音箱</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Height 2</source>
        <translation>顶置 2</translation>
    </message>
</context>
<context>
    <name>SupportedDevices</name>
    <message>
        <source>Supported Devices</source>
        <translation>支持的设备</translation>
    </message>
    <message>
        <source>Please select a brand from the list above.</source>
        <translation>请从上方列表中选择品牌。</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>Targets</source>
        <translation>目标曲线</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Uploading to</source>
        <translation>正在上传到</translation>
    </message>
    <message>
        <source>Uploaded to</source>
        <translation>已上传到</translation>
    </message>
    <message>
        <source>%1% Completed</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>Upload Complete</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Preparing the device: %1%</source>
        <translation>正在准备设备：%1%</translation>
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
        <translation>关于</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Data Terminal</source>
        <translation>数据终端</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Supported Devices</source>
        <translation>支持的设备</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Product Support</source>
        <translation>产品支持</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>社交媒体</translation>
    </message>
    <message>
        <source>Please choose a directory to save to</source>
        <translation>请选择保存的文件夹</translation>
    </message>
    <message>
        <source>VYK3 files %1</source>
        <translation>VYK3 文件 %1</translation>
    </message>
    <message>
        <source>Please choose a file to open</source>
        <translation>请选择要打开的文件</translation>
    </message>
</context>
<context>
    <name>WindowPopupCloseButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qgraph</name>
    <message>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Advanced VYK Settings</source>
        <translation>VYK 高级设置</translation>
    </message>
    <message>
        <source>Summary &amp; Upload</source>
        <translation>摘要与上传</translation>
    </message>
    <message>
        <source>Select Microphone</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Measure Your System</source>
        <translation>测量您的系统</translation>
    </message>
    <message>
        <source>Review Measurements</source>
        <translation>查看测量结果</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
</context>
<context>
    <name>qprompt</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>qsub_screen</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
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
        <translation>显示标题页</translation>
    </message>
    <message>
        <source>Show Graph(s)</source>
        <translation>显示图表</translation>
    </message>
    <message>
        <source>Show Speaker Profile Settings</source>
        <translation>显示音箱配置方案设置</translation>
    </message>
    <message>
        <source>Show Speaker Enabled Settings</source>
        <translation>显示音箱选择</translation>
    </message>
    <message>
        <source>Show Level Settings</source>
        <translation>显示电平设置</translation>
    </message>
    <message>
        <source>Show Target Settings</source>
        <translation>显示目标设置</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::SaveDestinationTr</name>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>文件 %1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Please enter a name for the file: a name needs more than blanks and dots before &quot;%1&quot;.</source>
        <translation>请输入文件名：“%1”之前的名称不能只有空格和句点。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end</name>
    <message>
        <source>Unable to save</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>Error: Unable to save file</source>
        <translation type="vanished">错误：无法保存文件</translation>
    </message>
    <message>
        <source>Opening a new file</source>
        <translation>正在打开新文件</translation>
    </message>
    <message>
        <source>Opening a new file, would you like to save your changes?</source>
        <translation>即将打开新文件，是否保存更改？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Closing File</source>
        <translation>正在关闭文件</translation>
    </message>
    <message>
        <source>Would you like to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Closing Application</source>
        <translation>正在关闭应用程序</translation>
    </message>
    <message>
        <source>Removing File</source>
        <translation>移除文件</translation>
    </message>
    <message>
        <source>Would you like to remove the actual file source too?</source>
        <translation>是否同时删除实际的源文件？</translation>
    </message>
    <message>
        <source>Unable to Check for Updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Unable to check for updates because an error occured. Please report this error.</source>
        <translation>发生错误，无法检查更新。请报告此错误。</translation>
    </message>
    <message>
        <source>VYK Solvane Beta is up-to-date</source>
        <translation>VYK Solvane Beta 已是最新版本</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane Beta, %1</source>
        <translation>您使用的是 VYK Solvane Beta 的最新版本 %1</translation>
    </message>
    <message>
        <source>VYK Solvane is up-to-date</source>
        <translation>VYK Solvane 已是最新版本</translation>
    </message>
    <message>
        <source>You have the latest version of VYK Solvane, %1</source>
        <translation>您使用的是 VYK Solvane 的最新版本 %1</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection or try again at a later time.</source>
        <translation>无法检查更新。请检查网络连接或稍后重试。</translation>
    </message>
    <message>
        <source>Autosave exists</source>
        <translation>存在自动保存</translation>
    </message>
    <message>
        <source>Save or discard progress?</source>
        <translation>保存还是放弃进度？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>The project holds values that a project file cannot store.</source>
        <translation>项目包含项目文件无法保存的值。</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be written.</source>
        <translation>权限被拒绝：无法写入该文件或其文件夹。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘为只读。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>已存在同名文件夹。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名称过长。</translation>
    </message>
    <message>
        <source>The file is too large for the disk.</source>
        <translation>文件对于该磁盘过大。</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>无法保存文件 %1。</translation>
    </message>
    <message>
        <source>The recovered project could not be read.</source>
        <translation>无法读取恢复的项目。</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved.</source>
        <translation>一个从未保存过的新项目中有未保存的工作。</translation>
    </message>
    <message>
        <source>Unsaved work on a new project that was never saved, from %1.</source>
        <translation>一个从未保存过的新项目中有未保存的工作，记录于 %1。</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1.</source>
        <translation>项目 %1 中有未保存的工作。</translation>
    </message>
    <message>
        <source>Unsaved work on the project %1, from %2.</source>
        <translation>项目 %1 中有未保存的工作，记录于 %2。</translation>
    </message>
    <message>
        <source>VYK Solvane keeps its own copies of unsaved work there and replaces or removes them by itself. Choose another name or folder.</source>
        <translation>VYK Solvane 在此处保存其自身的未保存工作副本，并会自行替换或删除它们。请选择其他名称或文件夹。</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>The file %1 is a copy of unsaved work that VYK Solvane keeps for itself and replaces or removes by itself. Save the work under another name when VYK Solvane offers it at start, or open a copy of the file kept in another folder.</source>
        <translation>文件 %1 是 VYK Solvane 为自身保留的未保存工作副本，会由其自行替换或删除。请在 VYK Solvane 启动时提供该工作时以其他名称保存，或打开保存在其他文件夹中的该文件副本。</translation>
    </message>
    <message>
        <source>The file %1 holds no project. VYK Solvane keeps this file for itself.</source>
        <translation>文件 %1 不包含项目。VYK Solvane 将此文件留作自用。</translation>
    </message>
    <message>
        <source>VYK Solvane keeps this file for itself. Choose another name or folder.</source>
        <translation>VYK Solvane 将此文件留作自用。请选择其他名称或文件夹。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::back_end_base</name>
    <message>
        <source>Beta Update Available</source>
        <translation>有可用的测试版更新</translation>
    </message>
    <message>
        <source>Update Avalaible</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>There is a beta update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>VYK Solvane 有可用的测试版更新。点击“下载”即可从版本 %1 更新到版本 %2。</translation>
    </message>
    <message>
        <source>There is an update availble for VYK Solvane. Press &apos;Download&apos; to update from version %1 to version %2.</source>
        <translation>VYK Solvane 有可用的更新。点击“下载”即可从版本 %1 更新到版本 %2。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write to the folder %1. Settings, recent files and crash recovery are off until it can.</source>
        <translation>VYK Solvane 无法写入文件夹 %1。在可以写入之前，设置、最近使用的文件和崩溃恢复均已关闭。</translation>
    </message>
    <message>
        <source>VYK Solvane cannot write its log file %1. The log goes to the console only.</source>
        <translation>VYK Solvane 无法写入其日志文件 %1。日志仅输出到控制台。</translation>
    </message>
    <message>
        <source>Cannot write to folder</source>
        <translation>无法写入文件夹</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::pdf_controller</name>
    <message>
        <source>The report could not be made.</source>
        <translation>无法生成报告。</translation>
    </message>
    <message>
        <source>The destination is not a local file: %1</source>
        <translation>目标位置不是本地文件：%1</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="vanished">无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>无法生成报告：%1</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标曲线</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>EQ Curve</source>
        <translation>均衡曲线</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <source>Level (dB)</source>
        <translation>电平 (dB)</translation>
    </message>
    <message>
        <source>Speaker Profile Settings</source>
        <translation>音箱配置方案设置</translation>
    </message>
    <message>
        <source>%2 uses %3</source>
        <translation>%2 使用 %3</translation>
    </message>
    <message>
        <source>List of Speakers Enabled</source>
        <translation>已启用的音箱列表</translation>
    </message>
    <message>
        <source>Level Settings</source>
        <translation>电平设置</translation>
    </message>
    <message>
        <source>Profile Wide Level: %1 dB</source>
        <translation>配置方案整体电平：%1 dB</translation>
    </message>
    <message>
        <source>%1: %2 dB, %3</source>
        <translation>%1：%2 dB，%3</translation>
    </message>
    <message>
        <source>%1: %2 dB</source>
        <translation>%1：%2 dB</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>目标设置</translation>
    </message>
    <message>
        <source>Room Gain: %1 dB</source>
        <translation>房间增益：%1 dB</translation>
    </message>
    <message>
        <source>Room Gain Center Frequency: %1 Hz</source>
        <translation>房间增益中心频率：%1 Hz</translation>
    </message>
    <message>
        <source>Bass Boost: %1 dB</source>
        <translation>低音增强：%1 dB</translation>
    </message>
    <message>
        <source>Bass Boost Center Frequency: %1 Hz</source>
        <translation>低音增强中心频率：%1 Hz</translation>
    </message>
    <message>
        <source>Tilt Level: %1 dB</source>
        <translation>倾斜电平：%1 dB</translation>
    </message>
    <message>
        <source>Tilt Start Frequency: %1 Hz</source>
        <translation>倾斜起始频率：%1 Hz</translation>
    </message>
    <message>
        <source>Crossover Frequency: %1 Hz</source>
        <translation>分频频率：%1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Frequency: %1 Hz</source>
        <translation>高通频率：%1 Hz</translation>
    </message>
    <message>
        <source>High-Pass Slope: %1</source>
        <translation>高通斜率：%1</translation>
    </message>
    <message>
        <source>Minimum  Correction Frequency: %1 Hz</source>
        <translation>最低校正频率：%1 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees @ %2 Hz</source>
        <translation>相位滤波器：%1 度 @ %2 Hz</translation>
    </message>
    <message>
        <source>Phase Filter: %1 degrees</source>
        <translation>相位滤波器：%1 度</translation>
    </message>
    <message>
        <source>Crossover Slope: %1</source>
        <translation>分频斜率：%1</translation>
    </message>
    <message>
        <source>Low-Pass Q Factor: %1</source>
        <translation>低通 Q 值：%1</translation>
    </message>
    <message>
        <source>Maximum  Correction Frequency: %1 Hz</source>
        <translation>最高校正频率：%1 Hz</translation>
    </message>
    <message>
        <source>The project has no device profile.</source>
        <translation>项目没有设备配置文件。</translation>
    </message>
    <message>
        <source>The project has no measurement context.</source>
        <translation>项目没有测量上下文。</translation>
    </message>
    <message>
        <source>The project has no levels for the speaker profile %1.</source>
        <translation>项目中没有音箱配置方案 %1 的电平。</translation>
    </message>
    <message>
        <source>The project has no calculated correction for the speaker profile %1. Calculate it before exporting.</source>
        <translation>项目中没有音箱配置方案 %1 的已计算校正。请在导出前先进行计算。</translation>
    </message>
    <message>
        <source>The project has no target curves for the speaker profile %1.</source>
        <translation>项目中没有音箱配置方案 %1 的目标曲线。</translation>
    </message>
    <message>
        <source>The project has no measurements for the speaker profile %1.</source>
        <translation>项目中没有音箱配置方案 %1 的测量。</translation>
    </message>
    <message>
        <source>The project has no target curve for %1 in the speaker profile %2.</source>
        <translation>项目中音箱配置方案 %2 里没有 %1 的目标曲线。</translation>
    </message>
    <message>
        <source>The project has no measurement of %1 in the speaker profile %2.</source>
        <translation>项目中音箱配置方案 %2 里没有 %1 的测量。</translation>
    </message>
    <message>
        <source>The project does not say which measurements the speaker profile %1 uses.</source>
        <translation>项目未说明音箱配置方案 %1 使用哪些测量。</translation>
    </message>
    <message>
        <source>The project has no speaker selection for the speaker profile %1.</source>
        <translation>项目中没有音箱配置方案 %1 的音箱选择。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qapp_mode_selection_screen</name>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>专业</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qcalculate_screen</name>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: %1</source>
        <translation>无法计算 VYK 校正：%1</translation>
    </message>
    <message>
        <source>Calculation Help</source>
        <translation>计算帮助</translation>
    </message>
    <message>
        <source>Calculate is the step where your VYK correction curves are created. Here, the custom settings you configured in the last step are applied to your real in-room measurements to  adjust the output of each speaker or subwoofer so it matches its target curve as closely as possible.</source>
        <translation>在“计算”这一步会生成 VYK 校正曲线。在这里，您在上一步中配置的自定义设置将应用于房间内的实际测量，以调整每只音箱或低音炮的输出，使其尽可能接近各自的目标曲线。</translation>
    </message>
    <message>
        <source>The VYK corrections could not be calculated: the measurements of %1 hold no signal. Check microphone and speaker connections and measure %1 again.</source>
        <translation>无法计算 VYK 校正：%1 的测量中没有信号。请检查麦克风和音箱的连接，然后重新测量 %1。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconfiguration_screen</name>
    <message>
        <source>Configuration Help</source>
        <translation>配置帮助</translation>
    </message>
    <message>
        <source>Configure Measurements allows you to tell VYK which speakers you&apos;d like to measure and how many positions you&apos;d like to measure them from. For most rooms we recommend 5 measurement positions. More isn&apos;t necessarily better.

You can create up to two measurement configurations. This is useful if some significant transformation takes place within the room that can change the rooms acoustic response. For example, one set of measurements can be taken with a drop down video screen is deployed and another set when the screen is hidden. Or, one set of measurements can be taken when a large set of drapes is closed and another set when the drapes are open.</source>
        <translation>在“配置测量”中，您可以告诉 VYK 要测量哪些音箱，以及要在多少个位置进行测量。对于大多数房间，我们建议使用 5 个测量位置。位置越多并不一定越好。

您最多可以创建两套测量配置。当房间内发生明显变化、可能改变房间的声学响应时，这会很有用。例如，一套测量可以在放下投影幕时进行，另一套在收起投影幕时进行。或者，一套测量可以在拉上大幅窗帘时进行，另一套在拉开窗帘时进行。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>The configuration could not be shown: %1</source>
        <translation>无法显示配置：%1</translation>
    </message>
    <message>
        <source>The configuration could not be applied: %1</source>
        <translation>无法应用配置：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qconnecting_screen</name>
    <message>
        <source>Connecting to %1 %2</source>
        <translation>正在连接 %1 %2</translation>
    </message>
    <message>
        <source>Please wait while connecting</source>
        <translation>正在连接，请稍候</translation>
    </message>
    <message>
        <source>Disconnecting from %1 %2</source>
        <translation>正在断开与 %1 %2 的连接</translation>
    </message>
    <message>
        <source>Please wait while cancelling connection</source>
        <translation>正在取消连接，请稍候</translation>
    </message>
    <message>
        <source>%1 %2 is checking for an OTA firmware update</source>
        <translation>%1 %2 正在检查 OTA 固件更新</translation>
    </message>
    <message>
        <source>New firmware available</source>
        <translation>有新固件可用</translation>
    </message>
    <message>
        <source>Would you like to update from version %1 to version %2?</source>
        <translation>是否从版本 %1 更新到版本 %2？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Updating firmware from %1 to %2...</source>
        <translation>正在将固件从 %1 更新到 %2...</translation>
    </message>
    <message>
        <source>Updating %1 %2</source>
        <translation>正在更新 %1 %2</translation>
    </message>
    <message>
        <source>Please wait while updating</source>
        <translation>正在更新，请稍候</translation>
    </message>
    <message>
        <source>Waiting for version %1 to restart.</source>
        <translation>正在等待以版本 %1 重新启动。</translation>
    </message>
    <message>
        <source>Please wait while restarting the device</source>
        <translation>正在重新启动设备，请稍候</translation>
    </message>
    <message>
        <source>Updating device %1%</source>
        <translation>正在更新设备 %1%</translation>
    </message>
    <message>
        <source>%1 needs a firmware update to work with this version of VYK Solvane</source>
        <translation>%1 需要更新固件才能与此版本的 VYK Solvane 配合使用</translation>
    </message>
    <message>
        <source>A network error has occurred</source>
        <translation>发生网络错误</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>无法连接到设备</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>发生内部错误</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>无法更新设备</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Connected to device %1 %2</source>
        <translation>已连接到设备 %1 %2</translation>
    </message>
    <message>
        <source>Connection complete</source>
        <translation>连接完成</translation>
    </message>
    <message>
        <source>Querying configuration...</source>
        <translation>正在查询配置...</translation>
    </message>
    <message>
        <source>Connection Complete</source>
        <translation>连接完成</translation>
    </message>
    <message>
        <source>A connection error has occured. Would you like to retry connecting to the device?</source>
        <translation>发生连接错误。是否重试连接设备？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdata_terminal_screen</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Send Failed</source>
        <translation>发送失败</translation>
    </message>
    <message>
        <source>Failed to send the message</source>
        <translation>无法发送消息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>与设备的连接已断开。请检查网络连接。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data Terminal Help</source>
        <translation>数据终端帮助</translation>
    </message>
    <message>
        <source>The &apos;Data Terminal&apos; tool allows you to manually transmit / receive command to / from a target device.</source>
        <translation>“数据终端”工具可让您手动向目标设备发送命令或从目标设备接收命令。</translation>
    </message>
    <message>
        <source>No reply within %1 s.</source>
        <translation>%1 秒内无应答。</translation>
    </message>
    <message>
        <source>A command ends with &quot;;&quot;.</source>
        <translation>命令以“;”结尾。</translation>
    </message>
    <message>
        <source>Earlier text was dropped.</source>
        <translation>较早的文本已被丢弃。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qdiscovery_screen</name>
    <message>
        <source>To start using VYK, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your VYK compatible devices or that an VYK compatible device is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>要开始使用 VYK，请从左侧列表中选择设备。如果 VYK 未发现任何设备，请检查电脑是否与 VYK 兼容设备处于同一网络，或 VYK 兼容设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。<byte value="xd"/>
<byte value="xd"/>
继续之前，请务必断开所有 IP 或 RS-232 控制系统。</translation>
    </message>
    <message>
        <source>To get started with Quick Measure, please choose a device from the column to the left. If VYK discovers no devices, check to make sure your computer is on the same network as your your computer using a USB cable. Make sure that the devices are plugged in and turned on.<byte value="xd"/>
<byte value="xd"/>
Before continuing be sure to disconnect any IP or RS-232 control systems.</source>
        <translation>要开始快速测量，请从左侧列表中选择设备。如果 VYK 未发现任何设备，请检查电脑是否与设备处于同一网络，或设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。<byte value="xd"/>
<byte value="xd"/>
继续之前，请务必断开所有 IP 或 RS-232 控制系统。</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to remove VYK Setting from. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>请从左侧列表中选择要从中移除 VYK 设置的设备。如果 VYK 未发现任何设备，请检查电脑是否与设备处于同一网络，或设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。</translation>
    </message>
    <message>
        <source>To perform a firmware update using VYK, please choose a device from the column to the left. If VYK discovers no compatible devices, check to make sure your computer is on the same network as your VYK firmware updateable devices or that an VYK firmware updateable is connected to your computer using a USB cable. Make sure that the devices are plugged in and turned on.</source>
        <translation>要使用 VYK 进行固件更新，请从左侧列表中选择设备。如果 VYK 未发现任何兼容设备，请检查电脑是否与可通过 VYK 更新固件的设备处于同一网络，或此类设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。</translation>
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
请从左侧列表中选择要配对的设备。如果 VYK 未发现任何设备，请检查设备是否已通过 USB 线连接到电脑。

所有 Keelson 90T 音箱出厂时均设为“左”音箱，并会自动寻找“右”音箱进行配对。要设置一对 90T 来运行 VYK，您需要将其中一只设为“右”音箱。只有名称相同的音箱才能配对。

配对多对 90T 时，需要为其他各对音箱使用不同的名称。您可以为 Keelson 90T 音箱自定义最多 14 个字符的名称，只要与要配对的音箱名称一致即可。

如果使用奇数只音箱（例如一只用作中置声道），请按照以下步骤操作，但在配对菜单中将其改为不同的名称，使其不会尝试与“右”音箱配对。

1. 将两只音箱都接上交流电源
2. 使用随附的 USB 线将笔记本电脑连接到放在“右”位置的音箱
3. 点击 90T 音箱图标
4. 在下拉菜单中将“类型”设为“右”
5. 点击“应用更改”
</translation>
    </message>
    <message>
        <source>Please chose from the column to the left the device in which you wish to control. If VYK discovers no devices, check to make sure your computer is on the same network as your devices or that a device is connected to Make sure that the devices are plugged in and turned on.</source>
        <translation>请从左侧列表中选择要控制的设备。如果 VYK 未发现任何设备，请检查电脑是否与设备处于同一网络，或设备是否已通过 USB 线连接到电脑。请确保设备已接通电源并已开机。</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>A network error has occurred. Please check your network connections.</source>
        <translation>发生网络错误。请检查网络连接。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>无法连接到设备</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>An internal error has occurred</source>
        <translation>发生内部错误</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>更新错误</translation>
    </message>
    <message>
        <source>Unable to update the device</source>
        <translation>无法更新设备</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlaunch_screen</name>
    <message>
        <source>Start a new VYK File</source>
        <translation>新建 VYK 文件</translation>
    </message>
    <message>
        <source>Open an existing VYK File</source>
        <translation>打开现有 VYK 文件</translation>
    </message>
    <message>
        <source>Quick Measure</source>
        <translation>快速测量</translation>
    </message>
    <message>
        <source>Reset Equalization</source>
        <translation>重置均衡</translation>
    </message>
    <message>
        <source>Pairing Tool</source>
        <translation>配对工具</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qlevels_screen</name>
    <message>
        <source>Levels</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>The levels could not be prepared: %1</source>
        <translation>无法准备电平：%1</translation>
    </message>
    <message>
        <source>The levels could not be stored: %1</source>
        <translation>无法保存电平：%1</translation>
    </message>
    <message>
        <source>Speaker Levels Help</source>
        <translation>音箱电平帮助</translation>
    </message>
    <message>
        <source>Speaker Levels allows you to adjust the target level for the system as a whole and also for each individual speaker in the system, relative to the target level.</source>
        <translation>在“音箱电平”中，您可以调整整个系统的目标电平，也可以相对于目标电平调整系统中每只音箱的电平。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_review_screen</name>
    <message>
        <source>Measurement Review</source>
        <translation>查看测量结果</translation>
    </message>
    <message>
        <source>Measurement Review Help</source>
        <translation>查看测量结果帮助</translation>
    </message>
    <message>
        <source>Review Measurement allows you to view the original (unaltered) measurements of each speaker. Here you can also choose to remeasure a specific speaker.</source>
        <translation>在“查看测量结果”中，您可以查看每只音箱的原始（未修改）测量结果。您也可以在这里选择重新测量某只音箱。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmeasurement_screen</name>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Measurement Help</source>
        <translation>测量帮助</translation>
    </message>
    <message>
        <source>The Measurement step plays a series of tones through each speaker channel and records the resulting output for later use when calculating VYK corrections. This process will be repeated at multiple positions (we recommend measuring 5 positions for most rooms).

Please pay careful attention to the onscreen instructions during this process. These instructions vary depending on the model of VYK compatible microphone that is being used. Following these instructions will result in better VYK corrections.</source>
        <translation>测量步骤会通过每个音箱声道播放一系列测试音，并录下结果，供之后计算 VYK 校正时使用。此过程将在多个位置重复进行（对于大多数房间，我们建议测量 5 个位置）。

在此过程中，请仔细留意屏幕上的说明。这些说明因所用 VYK 兼容麦克风的型号而异。按照这些说明操作可以获得更好的 VYK 校正。</translation>
    </message>
    <message>
        <source>Please wait while measuring...</source>
        <translation>正在测量，请稍候...</translation>
    </message>
    <message>
        <source>Measuring %1 from position %2</source>
        <translation>正在从位置 %2 测量%1</translation>
    </message>
    <message>
        <source>speaker(s)</source>
        <translation>音箱</translation>
    </message>
    <message>
        <source>front of your room</source>
        <translation>房间前方</translation>
    </message>
    <message>
        <source>ceiling of your room</source>
        <translation>房间天花板</translation>
    </message>
    <message>
        <source>back left of your room</source>
        <translation>房间左后方</translation>
    </message>
    <message>
        <source>back right of your room</source>
        <translation>房间右后方</translation>
    </message>
    <message>
        <source>invalid region of your room</source>
        <translation>房间的无效区域</translation>
    </message>
    <message>
        <source>Measuring from position %1</source>
        <translation>正在从位置 %1 测量</translation>
    </message>
    <message>
        <source>From position %1 hold the microphone at ear level and point it directly towards the ceiling. Adjust the microphone&apos;s front face towards the %2.</source>
        <translation>在位置 %1 将麦克风举到耳朵高度，并使其垂直朝向天花板。将麦克风正面朝向%2。</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>位置 %1</translation>
    </message>
    <message>
        <source>Measurements Complete</source>
        <translation>测量完成</translation>
    </message>
    <message>
        <source>Resuming momentarily...</source>
        <translation>即将继续...</translation>
    </message>
    <message>
        <source>The measurements could not be stored: %1</source>
        <translation>无法保存测量结果：%1</translation>
    </message>
    <message>
        <source>Measurement Failed</source>
        <translation>测量失败</translation>
    </message>
    <message>
        <source>Attention Needed</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>背景噪声过大或音量不足。</translation>
    </message>
    <message>
        <source>VYK is ready to measure relative delays. Place the microphone in the primary listening position and click resume.</source>
        <translation>VYK 已准备好测量相对延迟。请将麦克风放在主聆听位置，然后点击“恢复”。</translation>
    </message>
    <message>
        <source>Speaker distance measurement failed: %1</source>
        <translation>音箱距离测量失败：%1</translation>
    </message>
    <message>
        <source>VYKS will switch to relative delays. This is not an issue, your system will be properly time aligned. Click Continue to move forward.</source>
        <translation>VYKS 将切换为相对延迟。这不是问题，您的系统仍会正确进行时间校准。点击“继续”以继续。</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too low. Please turn its volume up by about %1dB and retry or click continue to move forward.</source>
        <translation>低音炮音量过低。请将其音量调高约 %1 dB 后重试，或点击“继续”以继续。</translation>
    </message>
    <message>
        <source>Your subwoofer&apos;s volume is too high. Please turn its volume down by about %1dB and retry or click continue to move forward.</source>
        <translation>低音炮音量过高。请将其音量调低约 %1 dB 后重试，或点击“继续”以继续。</translation>
    </message>
    <message>
        <source>Continuing measurement from previous position.</source>
        <translation>从上一个位置继续测量。</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>由于严重的音频问题，VYK 无法完成测量。请检查麦克风和音箱的连接。</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>无法发现音频设备。请检查网络连接。</translation>
    </message>
    <message>
        <source>Measurement is paused, press resume to continue</source>
        <translation>测量已暂停，点击“恢复”以继续</translation>
    </message>
    <message>
        <source>Every position is measured. Click Continue to go on.</source>
        <translation>所有位置均已测量。点击“继续”以继续。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qmicrophone_selection_screen</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browse for a calibration file</source>
        <translation>浏览校准文件</translation>
    </message>
    <message>
        <source>Microphone Error</source>
        <translation>麦克风错误</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to enumerate avaialble micrphones. this could be caused if you have previously denied VYK Solvane access to audio capture devices or if the current user does not have sufficient access rights to give this permission. Contact your system administrator for assistance.</source>
        <translation>麦克风选择无法列出可用的麦克风。这可能是因为您之前拒绝了 VYK Solvane 访问音频采集设备，或当前用户没有足够的权限授予此权限。请联系系统管理员寻求帮助。</translation>
    </message>
    <message>
        <source>Microphone Selection was unable to configure your selected microphone. It is possible the microphone is in use by another applicaiton or it has been disconnected. Press &apos;refresh devices&apos; and try again.</source>
        <translation>麦克风选择无法配置所选麦克风。该麦克风可能正被其他应用程序使用，或已断开连接。请点击“刷新麦克风”后重试。</translation>
    </message>
    <message>
        <source>Calibration file not found</source>
        <translation>未找到校准文件</translation>
    </message>
    <message>
        <source>Error: Unable to download calibration file</source>
        <translation>错误：无法下载校准文件</translation>
    </message>
    <message>
        <source>Microphone Selection Help</source>
        <translation>麦克风选择帮助</translation>
    </message>
    <message>
        <source>Microphone Selection tells the VYK software which style of microphone you are using. This step is important because VYK takes the performance of individual microphones into consideration when calculating correction curves.

Some microphones feature a 6-digit serial number that allows the VYK software to download very precise response curves for that specific microphone. If you have one of these microphones, input the serial number found on both the microphone itself and the product carton, hit &apos;Submit&apos;, and VYK will automatically download the response curve for your microphone.</source>
        <translation>在“选择麦克风”中，您告诉 VYK 软件您使用的是哪种麦克风。这一步很重要，因为 VYK 在计算校正曲线时会考虑每支麦克风的特性。

有些麦克风带有 6 位序列号，VYK 软件可以据此下载该麦克风非常精确的响应曲线。如果您的麦克风属于此类，请输入麦克风本身和产品包装盒上的序列号，点击“下载”，VYK 就会自动下载您的麦克风的响应曲线。</translation>
    </message>
    <message>
        <source>The file cannot be opened or read.</source>
        <translation>无法打开或读取该文件。</translation>
    </message>
    <message>
        <source>The file is damaged, or it belongs to another microphone than its name says.</source>
        <translation>该文件已损坏，或者属于另一支麦克风，而不是文件名所示的麦克风。</translation>
    </message>
    <message>
        <source>Calibration file version is newer than this program. Check for updates.</source>
        <translation>校准文件的版本比本程序更新。请检查更新。</translation>
    </message>
    <message>
        <source>The file is not a calibration file in this program&apos;s format (a text file of frequencies and levels cannot be used).</source>
        <translation>该文件不是本程序格式的校准文件（不能使用由频率和电平组成的文本文件）。</translation>
    </message>
    <message>
        <source>The file holds far more points than any microphone&apos;s calibration file.</source>
        <translation>该文件包含的数据点远多于任何麦克风的校准文件。</translation>
    </message>
    <message>
        <source>None of the file&apos;s points lies between 15 Hz and 20 kHz.</source>
        <translation>该文件中没有任何数据点位于 15 Hz 到 20 kHz 之间。</translation>
    </message>
    <message>
        <source>The file&apos;s overall level lies far outside that of any measurement microphone.</source>
        <translation>该文件的总体电平远远超出任何测量麦克风的电平范围。</translation>
    </message>
    <message>
        <source>The file&apos;s response varies more between 15 Hz and 20 kHz than any measurement microphone&apos;s.</source>
        <translation>该文件的频率响应在 15 Hz 到 20 kHz 之间的起伏比任何测量麦克风都大。</translation>
    </message>
    <message>
        <source>The file would raise or lower the subwoofer band against the speakers&apos; band further than any measurement microphone does.</source>
        <translation>该文件会使低音炮频段相对于音箱频段的提升或衰减超过任何测量麦克风所能达到的程度。</translation>
    </message>
    <message>
        <source>Calibration File Refused</source>
        <translation>校准文件被拒绝</translation>
    </message>
    <message>
        <source>The calibration file %1 cannot be used. %2</source>
        <translation>无法使用校准文件 %1。%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qopen_file_screen</name>
    <message>
        <source>Incomplete Measurements Detected</source>
        <translation>检测到不完整的测量</translation>
    </message>
    <message>
        <source>The file you have opened has an incomplete measurement.

Click OK to connect to a device and resume measurements.</source>
        <translation>您打开的文件包含不完整的测量。

点击“确定”以连接设备并继续测量。</translation>
    </message>
    <message>
        <source>Unable to open the file. The file location is not found or the file is corrupt.

%1</source>
        <translation>无法打开文件。找不到文件位置或文件已损坏。

%1</translation>
    </message>
    <message>
        <source>File Corrupted</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>Open File Help</source>
        <translation>打开文件帮助</translation>
    </message>
    <message>
        <source>Open File allows you to open an VYK measurement and correction that was previously saved.</source>
        <translation>“打开文件”可让您打开之前保存的 VYK 测量和校正。</translation>
    </message>
    <message>
        <source>No Signal Measured</source>
        <translation>未测到信号</translation>
    </message>
    <message>
        <source>The measurements of %1 in this project hold no signal, so no correction can be calculated from them. Check microphone and speaker connections and measure %1 again.

%2</source>
        <translation>此项目中 %1 的测量没有信号，因此无法据此计算校正。请检查麦克风和音箱的连接，然后重新测量 %1。

%2</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qpairing_tool_screen</name>
    <message>
        <source>Play ID Tone</source>
        <translation>播放识别音</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Pairing Tool Help</source>
        <translation>配对工具帮助</translation>
    </message>
    <message>
        <source>The &apos;Pairing Tool&apos; tool allows you to manually assign the Left/Right state of your device.</source>
        <translation>“配对工具”可让您手动指定设备的左/右角色。</translation>
    </message>
    <message>
        <source>Select the personality</source>
        <translation>选择角色</translation>
    </message>
    <message>
        <source>Playing ID Tone</source>
        <translation>正在播放识别音</translation>
    </message>
    <message>
        <source>tone complete</source>
        <translation>识别音播放完毕</translation>
    </message>
    <message>
        <source>Configuring personality</source>
        <translation>正在配置角色</translation>
    </message>
    <message>
        <source>changes complete</source>
        <translation>更改已完成</translation>
    </message>
    <message>
        <source>Press continue to go to the launch screen or cancel to make additional changes.</source>
        <translation>点击“继续”前往启动界面，或点击“取消”进行其他更改。</translation>
    </message>
    <message>
        <source>Changes Complete</source>
        <translation>更改完成</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>请关闭音频设备电源后重新开启，然后重试</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>更新失败。</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qphase_adjust_screen</name>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>自动相位调整：
使低音炮的相位与左右前置音箱相匹配</translation>
    </message>
    <message>
        <source>Please wait while initializing ...</source>
        <translation>正在初始化，请稍候...</translation>
    </message>
    <message>
        <source>Please wait while measuring ...</source>
        <translation>正在测量，请稍候...</translation>
    </message>
    <message>
        <source>From the primary listening position adjust the microphone so that its front faces towards the front of your room</source>
        <translation>在主聆听位置调整麦克风，使其正面朝向房间前方</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.</source>
        <translation>由于严重的音频问题，VYK 无法完成测量。请检查麦克风和音箱的连接。</translation>
    </message>
    <message>
        <source>Excessive background noise or insufficient volume level.</source>
        <translation>背景噪声过大或音量不足。</translation>
    </message>
    <message>
        <source>Continuing measurement from the primary position.</source>
        <translation>从主聆听位置继续测量。</translation>
    </message>
    <message>
        <source>Unable to discover audio devices. Check network connections.</source>
        <translation>无法发现音频设备。请检查网络连接。</translation>
    </message>
    <message>
        <source>Auto phase is paused, press resume to continue</source>
        <translation>自动相位调整已暂停，点击“恢复”以继续</translation>
    </message>
    <message>
        <source>You must upload VYK corrections to your device before proceeding with phase adjusments.</source>
        <translation>进行相位调整之前，必须先将 VYK 校正上传到设备。</translation>
    </message>
    <message>
        <source>VYK Corrections Upload Needed</source>
        <translation>需要上传 VYK 校正</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>立即上传</translation>
    </message>
    <message>
        <source>Return to Review</source>
        <translation>返回查看</translation>
    </message>
    <message>
        <source>Phase adjust complete</source>
        <translation>相位调整完成</translation>
    </message>
    <message>
        <source>&lt;Phase adjust complete message&gt;</source>
        <translation>VYK 已完成前置声道与低音炮之间的相位优化，并已将设置上传到您的音频设备。</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust Help</source>
        <translation>自动相位调整帮助</translation>
    </message>
    <message>
        <source>&lt;Automatic Phase Adjust Help message&gt;</source>
        <translation>VEN 前级放大器和 VEN 合并式放大器配合 VYK Solvane 使用时，可以使低音炮与左右前置音箱的相位相匹配。

请连接兼容的测量麦克风，并将其放在主聆听位置。按下“开始”后，软件会通过每个低音炮和每对前置音箱播放测试扫频，测量它们在多个相位设置下的叠加效果，选出最佳匹配，并将相位设置上传到您的设备。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qquick_measure_screen</name>
    <message>
        <source>Quick Measure</source>
        <translation>快速测量</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>音箱</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>拍摄快照</translation>
    </message>
    <message>
        <source>Clear Snapshot</source>
        <translation>清除快照</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The connected device offers nothing to measure.</source>
        <translation>已连接的设备没有可测量的内容。</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>快照 %1</translation>
    </message>
    <message>
        <source>Lost connection to device. Check network connections.</source>
        <translation>与设备的连接已断开。请检查网络连接。</translation>
    </message>
    <message>
        <source>VYK could not complete measuring due to a critical audio problem.</source>
        <translation>由于严重的音频问题，VYK 无法完成测量。</translation>
    </message>
    <message>
        <source>Selected device does not support Quick Measure.</source>
        <translation>所选设备不支持快速测量。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Quick Measure Help</source>
        <translation>快速测量帮助</translation>
    </message>
    <message>
        <source>Quick Measure plays continuous tone sweeps on one speaker and shows the resulting response curve, so that you can try out speaker positions and settings (for example a subwoofer&apos;s phase and level) while watching the acoustic response.

The snapshot feature keeps the current curve on the graph, so that you can compare it with the curves measured after later changes.</source>
        <translation>快速测量会在一只音箱上连续播放扫频音，并显示测得的响应曲线，让您可以一边观察声学响应，一边尝试不同的音箱位置和设置（例如低音炮的相位和电平）。

快照功能会将当前曲线保留在图表上，以便与之后更改后测得的曲线进行比较。</translation>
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
        <translation>您即将从此设备移除所有 VYK 设置。是否继续？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait while removing the vyk setting from the device: %1%</source>
        <translation>正在从设备移除 VYK 设置，请稍候：%1%</translation>
    </message>
    <message>
        <source>VYK Settings Removed.</source>
        <translation>VYK 设置已移除。</translation>
    </message>
    <message>
        <source>VYK equalization parameters have been removed from the connected audio device.
Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been maintained.
For changes to take effect, the device must be power cycled (turn it off and on).
Click OK to return to the welcome screen.</source>
        <translation>已从所连接的音频设备中移除 VYK 均衡参数。
VYK Solvane 所做的某些调整（例如分频、电平和距离）已保留。
要使更改生效，必须关闭设备电源后重新开启。
点击“确定”返回欢迎界面。</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>请关闭音频设备电源后重新开启，然后重试</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Remove VYK Settings from Device Help</source>
        <translation>“从设备移除 VYK 设置”帮助</translation>
    </message>
    <message>
        <source>&apos;Remove VYK Settings from Device&apos; will remove any VYK settings that have been uploaded to this device.</source>
        <translation>“从设备移除 VYK 设置”将移除已上传到此设备的所有 VYK 设置。</translation>
    </message>
    <message>
        <source>Removal Refused</source>
        <translation>移除被拒绝</translation>
    </message>
    <message>
        <source>The VYK settings could not be removed from this device: %1</source>
        <translation>无法从此设备移除 VYK 设置：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qreview_screen</name>
    <message>
        <source>Curve Viewer</source>
        <translation>曲线查看器</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>生成 VYK 结果 PDF</translation>
    </message>
    <message>
        <source>Automatic Phase Adjust</source>
        <translation>自动相位调整</translation>
    </message>
    <message>
        <source>Upload to Your Device</source>
        <translation>上传到您的设备</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Upload Available</source>
        <translation>可以上传</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Adjust Settings&apos; to edit your configuration before uploading. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane 已准备好将校正上传到您的设备。选择“立即上传”开始上传。选择“调整设置”可在上传前编辑配置。选择“查看”可使用曲线查看器和 PDF 导出功能。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>立即上传</translation>
    </message>
    <message>
        <source>Adjust Settings</source>
        <translation>调整设置</translation>
    </message>
    <message>
        <source>VYK Solvane is ready to upload corrections to your device. Select &apos;Upload Now&apos; to proceed with the upload. Select &apos;Review&apos; to use curve viewer and PDF exporting features.</source>
        <translation>VYK Solvane 已准备好将校正上传到您的设备。选择“立即上传”开始上传。选择“查看”可使用曲线查看器和 PDF 导出功能。</translation>
    </message>
    <message>
        <source>Review Help</source>
        <translation>查看帮助</translation>
    </message>
    <message>
        <source>Review displays the VYK correction before you upload it to your device.</source>
        <translation>“查看”会在您将 VYK 校正上传到设备之前显示该校正。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_enables_screen</name>
    <message>
        <source>Speaker Selection</source>
        <translation>音箱选择</translation>
    </message>
    <message>
        <source>The speaker selection could not be prepared: %1</source>
        <translation>无法准备音箱选择：%1</translation>
    </message>
    <message>
        <source>The speaker selection could not be stored: %1</source>
        <translation>无法保存音箱选择：%1</translation>
    </message>
    <message>
        <source>Speaker Selection Help</source>
        <translation>音箱选择帮助</translation>
    </message>
    <message>
        <source>Speaker Selection allows you to specify which speakers to use in each of the profiles setup in the previous step. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>在“音箱选择”中，您可以指定上一步中设置的每个配置方案所使用的音箱。例如，配置方案 A 可以设置为 7.1.4 声道环绕声播放，所有音箱在 80Hz 处分频给低音炮；而配置方案 B 可以设置为双声道播放，前置音箱全频工作，不使用低音炮。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qspeaker_profiles_screen</name>
    <message>
        <source>Speaker Profile</source>
        <translation>音箱配置方案</translation>
    </message>
    <message>
        <source>The speaker profiles could not be prepared: %1</source>
        <translation>无法准备音箱配置方案：%1</translation>
    </message>
    <message>
        <source>The speaker profiles could not be stored: %1</source>
        <translation>无法保存音箱配置方案：%1</translation>
    </message>
    <message>
        <source>Speaker Profile(s) Help</source>
        <translation>音箱配置方案帮助</translation>
    </message>
    <message>
        <source>Speaker Profiles allow you to create up to four system profiles which can be uploaded to devices that support multiple VYK profiles. This allows you to create multiple VYK correction scenarios. For example, Profile A can be configured for 7.1.4-channel surround sound playback with all speakers crossed over to a subwoofer at 80Hz, while Profile B can be configured for 2-channel playback using the full range of the front speakers without a subwoofer.</source>
        <translation>借助音箱配置方案，您最多可以创建四个系统配置方案，并上传到支持多个 VYK 配置方案的设备。这样您就可以创建多种 VYK 校正方案。例如，配置方案 A 可以设置为 7.1.4 声道环绕声播放，所有音箱在 80Hz 处分频给低音炮；而配置方案 B 可以设置为双声道播放，前置音箱全频工作，不使用低音炮。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qt_device_handle</name>
    <message>
        <source>demo mode</source>
        <translation>演示模式</translation>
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
        <translation>重置</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>目标曲线</translation>
    </message>
    <message>
        <source>The targets could not be prepared: %1</source>
        <translation>无法准备目标曲线：%1</translation>
    </message>
    <message>
        <source>The targets could not be stored: %1</source>
        <translation>无法保存目标曲线：%1</translation>
    </message>
    <message>
        <source>Target Help</source>
        <translation>目标曲线帮助</translation>
    </message>
    <message>
        <source>Adjust target allows you to adjust the room gain target, set the maximum frequency to which VYK will apply corrections. For speakers you can adjust crossover settings, slopes, and low-pass Q factors. For subwoofers you can adjust crossover settings, slopes, and the minimum frequency to which VYK will apply.</source>
        <translation>在“调整目标”中，您可以调整房间增益目标，并设置 VYK 进行校正的最高频率。对于音箱，您可以调整分频设置、斜率和低通 Q 值。对于低音炮，您可以调整分频设置、斜率以及 VYK 进行校正的最低频率。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupdate_firmware_screen</name>
    <message>
        <source>Update in progress.
%1% complete.</source>
        <translation>正在更新。
已完成 %1%。</translation>
    </message>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 已更新到 %2</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>固件更新完成</translation>
    </message>
    <message>
        <source>Your %1 has been updated to %2.</source>
        <translation>您的 %1 已更新到 %2。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>请关闭音频设备电源后重新开启，然后重试</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update Failed.</source>
        <translation>更新失败。</translation>
    </message>
    <message>
        <source>Firmware Update Help</source>
        <translation>固件更新帮助</translation>
    </message>
    <message>
        <source>The &apos;Firmware Update&apos; tool allows you to manually update the firmware of a device.</source>
        <translation>“固件更新”工具可让您手动更新设备的固件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The chosen update file is not a local file.</source>
        <translation>所选的更新文件不是本地文件。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qupload_screen</name>
    <message>
        <source>Upload Completed</source>
        <translation>上传已完成</translation>
    </message>
    <message>
        <source>The upload has been successfully completed.</source>
        <translation>上传已成功完成。</translation>
    </message>
    <message>
        <source>Upload Cancelled</source>
        <translation>上传已取消</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>上传已取消。</translation>
    </message>
    <message>
        <source>Device connection lost.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>Please power cycle the audio device and try again</source>
        <translation>请关闭音频设备电源后重新开启，然后重试</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Upload Help</source>
        <translation>上传帮助</translation>
    </message>
    <message>
        <source>Upload sends the VYK correction curves and settings to your device.</source>
        <translation>“上传”会将 VYK 校正曲线和设置发送到您的设备。</translation>
    </message>
    <message>
        <source>Upload Refused</source>
        <translation>上传被拒绝</translation>
    </message>
    <message>
        <source>The correction cannot be uploaded: %1</source>
        <translation>无法上传校正：%1</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_curve_viewer</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Curve Viewer Help</source>
        <translation>曲线查看器帮助</translation>
    </message>
    <message>
        <source>The Measurement and Correction Curve Viewer allows you to review the measurement curves, target curves, and VYK correction curves for each speaker in your system. Here you can overlay all of these curves on one graph or view each individually to toggling curves on and off.</source>
        <translation>在测量和校正曲线查看器中，您可以查看系统中每只音箱的测量曲线、目标曲线和 VYK 校正曲线。您可以将所有曲线叠加在一张图表上，也可以通过打开或关闭曲线来逐一查看。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_export_pdf</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create a PDF of VYK results</source>
        <translation>生成 VYK 结果 PDF</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results Help</source>
        <translation>“生成 VYK 结果 PDF”帮助</translation>
    </message>
    <message>
        <source>Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This PDF will include graphs of the measurement curves, target curves, and VYK correction curves. You can select whether to include an overview graph, individual speaker groups, or setting in the PDF file.</source>
        <translation>“生成 VYK 结果 PDF”可让您保存一份详细说明 VYK 校正的 PDF 文件。该 PDF 将包含测量曲线、目标曲线和 VYK 校正曲线的图表。您可以选择在 PDF 文件中包含概览图、单独的音箱组或设置。</translation>
    </message>
</context>
<context>
    <name>vyk3_qml_cpp::qwindow_supported_devices</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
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
        <translation>未知</translation>
    </message>
</context>
</TS>
