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
        <source>余分なスタンプを減らす</source>
        <translation>Fewer stray stamps</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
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
        <source>原因の分からないエラーが起きました。</source>
        <translation>An error of unknown cause occurred.</translation>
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
        <source>言語: 英語（次の起動から）</source>
        <translation>Language: English (from the next start)</translation>
    </message>
    <message>
        <source>言語: 日本語（次の起動から）</source>
        <translation>Language: Japanese (from the next start)</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>Take photo: Space   Back: Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora: cannot open the window: no display was found. Start Pelmora from the desktop, or set DISPLAY.</translation>
    </message>
</context>
</TS>
