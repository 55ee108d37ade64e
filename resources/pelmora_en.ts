<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>Cannot make the photo folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>No photo taken (there is no live picture). %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>The settings file %1 could not be read; it was moved to %2 and a new one is begun</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>The settings file %1 cannot be read; choices are not remembered this time</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>Cannot write the settings file %1; choices will not be kept for the next start</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>An error of unknown cause occurred.</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>Saved the file %1</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>The photo could not be saved</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>Cannot read the cascade file for finding faces. Only the camera picture is shown, without looking for faces.
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>The chosen camera is not in the list of devices.</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>Saved the burst&apos;s strip %1</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>The burst&apos;s strip could not be saved</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>Burst cancelled. The %1 photos taken are kept; with fewer than 4, no strip is made</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>The burst stopped early (%1). The %2 photos taken are kept; with fewer than 4, no strip is made</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>A photo of the burst could not be saved, so no strip is made</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>Recording started</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>Cannot start recording: %1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>No microphone was found: the clip is recorded without sound</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>the camera shows no live picture</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>The clip reached its limit of %2 seconds and was saved: %1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>The disk is nearly full: the clip was ended and saved: %1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>The clip could not be written any more (%2) and was ended; what was recorded: %1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>The camera stopped: the clip was ended and saved: %1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>Another camera or format was chosen: the clip was ended and saved: %1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>The window is closing: the clip was ended and saved: %1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>Clip saved: %1</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>The end of the clip could not be written; it plays as far as it was recorded: %1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>Clips being recorded when the program last ended were kept; they play as far as they were recorded: %1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>The capture graph has not been built.</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>The camera &quot;%1&quot; is unplugged.</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>The camera &quot;%1&quot; was unplugged.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>Cannot open the camera &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>Cannot start the camera &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>The picture of the camera &quot;%1&quot; has ended.</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>The picture of the camera &quot;%1&quot; stopped: %2 Click &quot;%1&quot; in the list of cameras to start it again.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>No picture from the camera &quot;%1&quot; after %2 seconds.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>No picture has come from the camera &quot;%1&quot; for more than %2 seconds.</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>The picture from the camera &quot;%1&quot; is damaged (the USB connection may be unsteady).</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>The file &quot;%1&quot; is not a regular file (a FIFO, a device or the like). Only picture and video files can serve as a camera.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>No permission to read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>The file &quot;%1&quot; is empty (0 bytes).</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>Cannot play the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>The file &quot;%1&quot; became shorter while playing (it was truncated or rewritten).</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>A plugin needed to play it is missing (%1). Please install %2.</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>There is no video in it (a sound-only file, perhaps).</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>Cannot start playing.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>Cannot read it.</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>No first picture after %1 seconds.</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>The size of the picture is unknown.</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>Not enough memory to receive the camera&apos;s picture.</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>Cannot link the GStreamer element %1 to %2.</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>Cannot start GStreamer: %1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>The GStreamer element %1 is missing. Please install %2.</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>Device or file not found</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>Another program is using it</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>Cannot open it</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>Cannot read the picture</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>No permission to use it</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>No space left</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>The settings are not accepted</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>A device or file error</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>Cannot decode the picture</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>The picture&apos;s format is wrong</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>A kind of data that cannot be handled</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>No plugin to decode it</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>Cannot take the contents out of the file</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>The stream stopped</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>A stream error</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>The camera and the program cannot agree on a picture format</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>An internal error of GStreamer</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>An error of a GStreamer library</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>An error of unknown cause</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>wrong value for option %1: %2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>Uses a picture (PNG, JPEG) or video file as a camera,
listed after the real cameras. May be given many times.
A file name alone, without the option, does the same.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>Smooth view: every frame of the camera is shown, and the
stamps follow the faces.</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>Mirror view: the picture is shown flipped left to right,
and photographed so.</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>Seconds of countdown before a photo (0, 3, 5, 10);
0 takes the photo at once.</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>the value of option --countdown is one of 0, 3, 5, 10: %1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>Starts in full screen; F11 or Esc leaves it.</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>Burst: the shutter takes a few photos in a row (four,
a second apart, by default) and also saves a strip of
them, stacked (2 inches wide, dated).</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>Careful face search: also looks for smaller faces, and stamps only
the faces a second detector confirms or many hits make (in the live
preview, those found by two searches in a row).</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>Puts no stamp on a face found by fewer than N overlapping
detections (fewer stray stamps; 2 is a good start).</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>The language of the window: ja (Japanese), en (English),
zh_CN (Simplified Chinese), ko (Korean), de (German), fr (French),
es (Spanish); it is kept for the next start.</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>the value of option --language is one of %1: %2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>Starts recording a clip as soon as the first picture shows
(for a kiosk); the preview&apos;s menu or Ctrl+Shift+R stops it.</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>Records clips without sound; the microphone is not opened.</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>The longest clip in seconds (1 to 86400, 600 by default);
a clip that reaches it is ended and saved.</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>The photos of a burst (--burst), 2 to 6 (4 by default).</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>Seconds between the photos of a burst, 0.5 to 3
(1 by default).</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>The text after the date on the bottom line of a
burst&apos;s strip; an empty text (&quot;&quot;) leaves the date
alone. It is kept for the next start.</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>No white flash over the preview when a photo is taken.</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>The picture effect: none, mono, sepia, negative, poster or cool
(a cool tint); the stamps keep their colours.</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>the value of option --effect is one of %1: %2</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>usage: pelmora [options] [file...]
A photo booth that puts stamps on the faces in the webcam&apos;s picture.
Photos are saved in the Pelmora folder of the Pictures folder.

options:
</translation>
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
        <translation>Stamps: PNG files placed in ~/.local/share/pelmora/stamps can be chosen from
the next start on. A right click on the preview changes these settings; the
choices are remembered in ~/.config/pelmora/pelmora.conf for the next start.

Environment:
  PELMORA_MICROPHONE  The GStreamer source of a clip&apos;s sound, as a pipeline
                      description (such as &quot;pulsesrc device=NAME&quot;), in place
                      of the desktop&apos;s default microphone.

Files:
  ~/Pictures/Pelmora              The photos, the bursts&apos; strips and the clips
                                  (the Pelmora folder of the Pictures folder).
  ~/.config/pelmora/pelmora.conf  The remembered choices.
  ~/.local/share/pelmora/stamps   Your own stamps.

Keys:
  Space, Enter      Takes a photo (while the shutter or the preview has
                    the focus).
  Alt+T             Takes a photo.
  Esc               Cancels the countdown, ends a burst, leaves full screen.
  [, ]              The previous stamp, the next stamp.
  Menu, Shift+F10   Opens the preview&apos;s menu.
  Ctrl+L            Turns smooth view (--live) on or off.
  Ctrl+M            Turns mirror (--mirror) on or off.
  Ctrl+K            Steps the countdown (--countdown): none, 3, 5, 10 seconds.
  F11               Turns full screen (--fullscreen) on or off.
  Ctrl+F            Turns whole view on or off.
  Ctrl+D            Turns the careful face search (--careful) on or off.
  Ctrl+Shift+R      Starts and stops a clip (--record).
  Ctrl+B            Turns burst (--burst) on or off.
  F1                Opens the user&apos;s guide.
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>option %1 needs a value</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>Unknown format</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3、毎秒 %4 コマ</source>
        <translation>%1 %2 × %3, %4 fps</translation>
    </message>
</context>
<context>
    <name>ImagingText</name>
    <message>
        <source>%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません</source>
        <translation>Not enough memory to look for faces in a camera picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>Cannot convert the photo to JPEG: %1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>Cannot save the photo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>The folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>Every millisecond name from %1 on is taken</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>Cannot read the stamp &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 pixels is more than a stamp may have (%3 x %3 pixels)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>Not a PNG file</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>The PNG header is cut short or broken</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>The PNG picture data is cut short or broken</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>A system error</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 pixels is more than a picture may have (%3 x %4 pixels, %5 megapixels)</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>1000000</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>The clip cannot be given its name and is left as &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>The file cannot be opened: %1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>The file is empty (0 bytes)</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>It cannot be read as a photo (it is no JPEG, or it is damaged)</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>It is cut short (the photo was not written to its end)</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 pixels: not shown, since its thumbnail would take more than %3 MB of memory</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 pixels in a progressive JPEG: reading it would take more than %3 MB of memory</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>Cat ears</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>Flower crown</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>ティアラ</source>
        <translation>Tiara</translation>
    </message>
</context>
<context>
    <name>TF_Pelmora</name>
    <message>
        <source>WebCamの選択：</source>
        <translation>Webcam:</translation>
    </message>
    <message>
        <source>メディアタイプの選択（幅、高さ等）：</source>
        <translation>Media type (width, height, ...):</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>No stamp</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>&amp;Take photo</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>Open photo|folder</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>Open photo folder</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>Photo folder:</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>No camera found.

Please connect a webcam to the computer.

A picture or video file can stand in for a camera.
Start the program like this:
pelmora --camera-file FILE</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>Click to open the last photo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>Smooth view</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>Mirror view</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>Next countdown</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>Careful face search</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>Burst photos</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1 photos</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>Burst delay</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>Strip caption...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>Strip caption</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>The text after the date on the bottom line of a burst&apos;s strip (empty: the date alone):</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>Cool tint</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>Move to Trash</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>Cannot open the photo folder &quot;%1&quot;: no file manager to show folders was found.</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>The style &quot;Aqua Light Slate&quot; was not found; the standard look is used.</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>Cannot open the photo &quot;%1&quot;: no application to show photos was found.</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>Countdown: none</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>Countdown: %1 seconds</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>Take photo: Space   Back: Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora: cannot open the window: no display was found. Start Pelmora from the desktop, or set DISPLAY.</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>Moved &quot;%1&quot; to the trash.</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>Cannot move &quot;%1&quot; to the trash: %2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>Cannot move &quot;%1&quot; to the trash: the trash folder &quot;%2&quot; cannot be made.</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>Put &quot;%1&quot; back.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>Cannot put &quot;%1&quot; back: a file of that name is there now. It stays in the trash.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>Cannot put &quot;%1&quot; back: it is no longer in the trash.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>Cannot put &quot;%1&quot; back: %2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>Copied &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>&quot;%1&quot; is no longer there.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>Cannot read a picture of the clip.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>Cannot read a picture of the clip: %1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>The user&apos;s guide &quot;%1&quot; is missing. Please install Pelmora again.</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>Cannot open the user&apos;s guide &quot;%1&quot;: no browser was found to show the page.</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>Switch camera</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>A clip is being recorded. Switching the camera ends it. Switch the camera?</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>German</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>French</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>Language: %1</translation>
    </message>
</context>
</TS>
