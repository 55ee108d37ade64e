<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>无法创建照片文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>未拍照（没有实时画面）。%1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>无法读取设置文件 %1，已将其移至 %2，并重新开始写入</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>无法读取设置文件 %1，本次不会记住所做的选择</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>无法写入设置文件 %1，所做的选择不会保留到下次启动</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>发生了原因不明的错误。</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>已保存文件 %1</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>无法保存照片</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>已保存连拍的照片条 %1</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>无法保存连拍的照片条</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>已取消连拍。已拍摄的 %1 张照片会保留；不足 4 张，因此不制作照片条</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>连拍中途停止（%1）。已拍摄的 %2 张照片会保留；不足 4 张，因此不制作照片条</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>连拍中有照片未能保存，因此不制作照片条</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>无法读取用于查找人脸的级联文件。将只显示摄像头画面，不查找人脸。
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>所选摄像头不在设备列表中。</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>已开始录像</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>无法开始录像：%1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>未找到麦克风，将录制无声视频</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>摄像头没有实时画面</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>无法写入录像的结尾，可播放到已录制的位置：%1</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>录像已达到 %2 秒的上限，已保存：%1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>磁盘空间即将用完，已结束录像并保存：%1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>录像无法继续写入（%2），已结束。已录制的部分：%1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>摄像头已停止，已结束录像并保存：%1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>已切换摄像头或格式，已结束录像并保存：%1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>窗口即将关闭，已结束录像并保存：%1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>已保存录像：%1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>程序上次退出时正在录制的录像已保留，可播放到已录制的位置：%1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>尚未建立采集图。</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>摄像头“%1”未连接。</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>摄像头“%1”已被拔出。</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>无法打开摄像头“%1”。</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>无法启动摄像头“%1”：%2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>摄像头“%1”的画面已结束。</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>摄像头“%1”的画面已停止：%2 在摄像头列表中点击“%1”即可重新显示。</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>%2 秒后仍未收到摄像头“%1”的画面。</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>已超过 %2 秒未收到摄像头“%1”的画面。</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>从摄像头“%1”收到的画面已损坏（USB 连接可能不稳定）。</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>文件“%1”不是普通文件（FIFO、设备等）。只有图片或视频文件可以用作摄像头。</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>没有读取文件“%1”的权限。</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>文件“%1”为空（0 字节）。</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>无法播放文件“%1”：%2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>文件“%1”在播放过程中变短了（已被截断或改写）。</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>缺少播放所需的插件（%1）。请安装 %2。</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>其中没有视频（可能是只有声音的文件）。</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>无法开始播放。</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>%1 秒后仍未收到第一帧画面。</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>画面大小未知。</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>内存不足，无法接收摄像头画面。</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>无法将 GStreamer 元素 %1 连接到 %2。</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>无法启动 GStreamer：%1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>缺少 GStreamer 元素 %1。请安装 %2。</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>找不到设备或文件</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>其他程序正在使用</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>无法读取画面</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>没有使用权限</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>没有剩余空间</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>设置不被接受</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>设备或文件错误</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>无法解码画面</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>画面格式不正确</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>无法处理的数据类型</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>没有用于解码的插件</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>无法取出文件的内容</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>视频流已停止</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>视频流错误</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>摄像头与程序无法商定画面格式</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>GStreamer 内部错误</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>GStreamer 库错误</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>原因不明的错误</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>选项 %1 的值不正确：%2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>将图片（PNG、JPEG）或视频文件用作摄像头，
排在真实摄像头之后。可以多次指定。
不加选项只写文件名，效果相同。</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>流畅显示：显示摄像头的每一帧，贴纸跟随人脸移动。</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>镜像显示：画面左右翻转显示，并按此拍照。</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>拍照前倒计时的秒数（0、3、5、10）。0 表示立即拍照。</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>选项 --countdown 的值必须是 0、3、5、10 之一：%1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>以全屏显示启动。按 F11 或 Esc 退出全屏。</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>仔细查找人脸：也查找较小的人脸，只给经第二个检测器确认
或由许多命中重叠而成的人脸加贴纸
（流畅显示时，给连续两次查找都找到的人脸）。</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>重叠检测少于 N 个的人脸不加贴纸
（减少多余的贴纸；建议从 2 开始）。</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>界面语言：ja（日语）、en（英语）、zh_CN（简体中文）、
ko（韩语）、de（德语）、fr（法语）、es（西班牙语）。
所选语言在下次启动时也会使用。</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>选项 --language 的值必须是 %1 之一：%2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>第一帧画面出现后立即开始录像（适用于自助拍照亭）。
用预览菜单或 Ctrl+Shift+R 停止录像。</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>录制无声视频，不打开麦克风。</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>录像长度上限的秒数（1 至 86400，默认 600）。
达到上限时结束录像并保存。</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>用法：pelmora [选项] [文件...]
在网络摄像头画面中的人脸上加贴纸并拍照的照相亭。
照片保存在“图片”文件夹中的 Pelmora 文件夹里。

选项：
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>连拍：按下快门后连续拍摄几张（默认每隔 1 秒拍 1 张，共 4 张），
并另存一张竖向排列的照片条（宽 2 英寸，带日期）。</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>连拍（--burst）拍摄的张数（2 至 6，默认 4）。</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>连拍每张之间间隔的秒数（0.5 至 3，默认 1）。</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>连拍照片条底行中日期之后的文字。
空文字（&quot;&quot;）表示只写日期。下次启动时也会使用。</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>拍照时预览不闪白光。</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>画面效果：none（无）、mono（黑白）、sepia（怀旧）、
negative（负片）、poster（海报）、cool（冷色调）。贴纸不受影响。</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>选项 --effect 的值必须是 %1 之一：%2</translation>
    </message>
    <message>
        <source>スタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。
プレビューを右クリックするとこれらの設定を変えられます。選んだ設定は
~/.config/pelmora/pelmora.conf に記憶され、次の起動で使われます。

環境変数:
  PELMORA_MICROPHONE  録画の音声の GStreamer のソースを、パイプラインの記述
                      （&quot;pulsesrc device=名前&quot; など）で指定します。
                      指定しなければデスクトップの既定のマイクを使います。

ファイル:
  ~/Pictures/Pelmora              写真、連写の縦長写真と録画（ピクチャフォルダの
                                  中の Pelmora フォルダ）。
  ~/.config/pelmora/pelmora.conf  記憶された設定。
  ~/.local/share/pelmora/stamps   自分のスタンプ。

キー:
  Space, Enter      撮影します（撮影ボタンかプレビューにフォーカスがあるとき）。
  Alt+T             撮影します。
  Esc               カウントダウンを取り消し、連写を終え、
                    全画面表示から戻ります。
  [, ]              前のスタンプ、次のスタンプ。
  Menu, Shift+F10   プレビューのメニューを開きます。
  Ctrl+L            なめらか表示 (--live) を切り替えます。
  Ctrl+M            鏡像表示 (--mirror) を切り替えます。
  Ctrl+K            カウントダウン (--countdown) を、なし、3、5、10 秒の
                    順に切り替えます。
  F11               全画面表示 (--fullscreen) を切り替えます。
  Ctrl+F            全体表示を切り替えます。
  Ctrl+D            丁寧な顔探し (--careful) を切り替えます。
  Ctrl+Shift+R      録画 (--record) を始め、止めます。
  Ctrl+B            連写 (--burst) を切り替えます。
  F1                使い方の説明を開きます。
</source>
        <translation>贴纸：把 PNG 文件放到 ~/.local/share/pelmora/stamps，下次启动时即可选用。
在预览上点击右键可以更改这些设置。所做的选择会记在
~/.config/pelmora/pelmora.conf 中，下次启动时使用。

环境变量：
  PELMORA_MICROPHONE  以管道描述（如 &quot;pulsesrc device=名称&quot;）指定录像声音的
                      GStreamer 音源。
                      不指定时使用桌面的默认麦克风。

文件：
  ~/Pictures/Pelmora              照片、连拍的照片条和录像（“图片”文件夹中的
                                  Pelmora 文件夹）。
  ~/.config/pelmora/pelmora.conf  记住的设置。
  ~/.local/share/pelmora/stamps   自己的贴纸。

按键：
  Space, Enter      拍照（焦点在拍照按钮或预览上时）。
  Alt+T             拍照。
  Esc               取消倒计时、结束连拍、退出全屏显示。
  [, ]              上一个贴纸、下一个贴纸。
  Menu, Shift+F10   打开预览菜单。
  Ctrl+L            切换流畅显示（--live）。
  Ctrl+M            切换镜像显示（--mirror）。
  Ctrl+K            按无、3、5、10 秒的顺序切换倒计时（--countdown）。
  F11               切换全屏显示（--fullscreen）。
  Ctrl+F            切换适应窗口。
  Ctrl+D            切换仔细查找人脸（--careful）。
  Ctrl+Shift+R      开始、停止录像（--record）。
  Ctrl+B            切换连拍（--burst）。
  F1                打开使用说明。
</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>未知格式</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3、毎秒 %4 コマ</source>
        <translation>%1 %2 × %3，每秒 %4 帧</translation>
    </message>
</context>
<context>
    <name>ImagingText</name>
    <message>
        <source>%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません</source>
        <translation>内存不足，无法在 %1 x %2 像素的摄像头画面中查找人脸</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>10000</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 像素，超过了图片的上限 %3 x %4 像素（%5 万像素）</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>无法将照片转换为 JPEG：%1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>无法保存照片“%1”：%2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>从 %1 起所有以毫秒命名的名称都已被占用</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>无法为录像命名，保留为“%1”：%2</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>无法读取贴纸“%1”：%2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 像素，超过了贴纸的上限 %3 x %3 像素</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 像素的渐进式 JPEG，读取需要超过 %3 MB 的内存</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>文件为空（0 字节）</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>无法作为照片读取（不是 JPEG，或已损坏）</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>文件不完整（照片没有写完）</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 像素，缩略图需要超过 %3 MB 的内存，因此不显示</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>不是 PNG 文件</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>PNG 文件头不完整或已损坏</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>PNG 图像数据不完整或已损坏</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>系统错误</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>猫耳</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>花冠</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>爱心</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>ティアラ</source>
        <translation>皇冠</translation>
    </message>
</context>
<context>
    <name>TF_Pelmora</name>
    <message>
        <source>WebCamの選択：</source>
        <translation>选择摄像头：</translation>
    </message>
    <message>
        <source>メディアタイプの選択（幅、高さ等）：</source>
        <translation>选择媒体类型（宽度、高度等）：</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>无贴纸</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>拍照(&amp;T)</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>打开保存|文件夹</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>打开保存文件夹</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>保存文件夹：</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>未找到摄像头。

请将网络摄像头连接到电脑。

也可以用图片或视频文件代替摄像头。
请这样启动：
pelmora --camera-file 文件名</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>点击打开最后一张照片</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>流畅显示</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>镜像显示</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>下一个倒计时</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>连拍</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>仔细查找人脸</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>无声</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>怀旧</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>负片</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>海报</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>冷色调</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>连拍张数</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1 张</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>连拍间隔</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>照片条文字...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>照片条文字</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>连拍照片条底行中日期之后的文字（留空则只写日期）：</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>闪光</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>无法打开保存文件夹“%1”。未找到用于显示文件夹的文件管理器。</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>未找到样式“Aqua Light Slate”。将以标准外观继续。</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>无法打开照片“%1”。未找到用于显示照片的应用。</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1：开</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1：关</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>倒计时：无</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>倒计时：%1 秒</translation>
    </message>
    <message>
        <source>、</source>
        <translation>，</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>拍照：Space&#x3000;返回：Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora：找不到屏幕（显示器），无法打开窗口。请从桌面启动，或设置 DISPLAY。</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>已将“%1”移到回收站。</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>无法将“%1”移到回收站：%2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>无法将“%1”移到回收站。无法创建回收站文件夹“%2”。</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>已还原“%1”。</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>无法还原“%1”。已有同名文件。它仍留在回收站中。</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>无法还原“%1”。它已不在回收站中。</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>无法还原“%1”：%2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>已复制“%1”。</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>“%1”已不存在。</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>无法读取录像的画面。</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>无法读取录像的画面：%1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>找不到使用说明“%1”。请重新安装 Pelmora。</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>无法打开使用说明“%1”。未找到用于显示网页的浏览器。</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>切换摄像头</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>正在录像。切换摄像头将结束录像。要切换吗？</translation>
    </message>
</context>
</TS>
