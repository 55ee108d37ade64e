<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>사진 폴더 &apos;%1&apos;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>사진을 찍지 않았습니다(실시간 화면이 없습니다). %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>설정 파일 %1을(를) 읽을 수 없어 %2(으)로 옮기고 새로 작성합니다</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>설정 파일 %1을(를) 읽을 수 없어 이번에는 선택을 기억하지 않습니다</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>설정 파일 %1에 쓸 수 없습니다. 선택이 다음 실행에 이어지지 않습니다</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>원인을 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>%1 파일을 저장했습니다</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>사진을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>연속 촬영 스트립 %1 파일을 저장했습니다</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>연속 촬영 스트립을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>연속 촬영을 취소했습니다. 찍은 사진 %1장은 남겨 둡니다. 4장이 되지 않으므로 스트립은 만들지 않습니다</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>연속 촬영이 도중에 멈췄습니다(%1). 찍은 사진 %2장은 남겨 둡니다. 4장이 되지 않으므로 스트립은 만들지 않습니다</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>연속 촬영 사진을 저장하지 못해 스트립은 만들지 않습니다</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>얼굴을 찾기 위한 캐스케이드 파일을 읽을 수 없습니다. 얼굴을 찾지 않고 카메라 화면만 표시합니다.
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>선택한 카메라가 장치 목록에 없습니다.</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>녹화를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>마이크를 찾을 수 없어 소리 없이 녹화합니다</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>카메라에 실시간 화면이 없습니다</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>녹화의 끝부분을 쓰지 못했습니다. 녹화된 곳까지 재생할 수 있습니다: %1</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>녹화가 상한인 %2초에 도달하여 저장했습니다: %1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>저장 공간이 부족해져 녹화를 끝내고 저장했습니다: %1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>녹화를 더 이상 쓸 수 없어 종료했습니다(%2). 지금까지의 녹화: %1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>카메라가 멈춰 녹화를 끝내고 저장했습니다: %1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>카메라나 형식을 바꿔 녹화를 끝내고 저장했습니다: %1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>창을 닫으므로 녹화를 끝내고 저장했습니다: %1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>녹화를 저장했습니다: %1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>지난번 종료 때 녹화 중이던 녹화를 녹화된 곳까지 재생할 수 있는 형태로 남겼습니다: %1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>캡처 그래프가 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>카메라 &apos;%1&apos;이(가) 분리되어 있습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>카메라 &apos;%1&apos;이(가) 분리되었습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>카메라 &apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>카메라 &apos;%1&apos;을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>카메라 &apos;%1&apos;의 화면이 끝났습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>카메라 &apos;%1&apos;의 화면이 멈췄습니다: %2 카메라 목록에서 &apos;%1&apos;을(를) 클릭하면 다시 표시합니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>%2초가 지나도 카메라 &apos;%1&apos;에서 화면이 오지 않습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>카메라 &apos;%1&apos;에서 %2초 넘게 화면이 오지 않았습니다.</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>카메라 &apos;%1&apos;에서 오는 화면이 손상되었습니다(USB 연결이 불안정할 수 있습니다).</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>파일 &apos;%1&apos;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>파일 &apos;%1&apos;은(는) 일반 파일이 아닙니다(FIFO, 장치 등). 카메라로 쓸 수 있는 것은 이미지나 동영상 파일뿐입니다.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>파일 &apos;%1&apos;을(를) 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>파일 &apos;%1&apos;이(가) 비어 있습니다(0바이트).</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>파일 &apos;%1&apos;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>파일 &apos;%1&apos;을(를) 재생할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>파일 &apos;%1&apos;이(가) 재생 중에 짧아졌습니다(잘렸거나 다시 쓰였습니다).</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>재생에 필요한 플러그인이 없습니다(%1). %2을(를) 설치하십시오.</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>영상이 들어 있지 않습니다(소리만 있는 파일 등).</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>재생을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>%1초가 지나도 첫 화면이 오지 않습니다.</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>화면의 크기를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>카메라 화면을 받을 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>GStreamer 요소 %1을(를) %2에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>GStreamer를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>GStreamer 요소 %1이(가) 없습니다. %2을(를) 설치하십시오.</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>장치나 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>다른 프로그램이 사용 중입니다</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>열 수 없습니다</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>화면을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>사용할 권한이 없습니다</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>설정을 받아들이지 않습니다</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>장치나 파일의 오류입니다</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>화면을 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>화면의 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>다룰 수 없는 종류의 데이터입니다</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>디코딩할 플러그인이 없습니다</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>파일의 내용을 꺼낼 수 없습니다</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>영상 스트림이 멈췄습니다</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>영상 스트림의 오류입니다</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>카메라와 프로그램이 화면 형식을 정할 수 없습니다</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>GStreamer의 내부 오류입니다</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>GStreamer 라이브러리의 오류입니다</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>원인을 알 수 없는 오류입니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>옵션 %1의 값이 올바르지 않습니다: %2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>이미지(PNG, JPEG)나 동영상 파일을 카메라로 사용합니다.
실제 카메라 뒤에 나열됩니다. 여러 번 지정할 수 있습니다.
옵션 없이 파일 이름만 써도 같습니다.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>이 도움말을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>버전을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>부드러운 표시: 카메라 화면을 매 프레임 표시하고, 스탬프가
얼굴을 따라갑니다.</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>거울 표시: 화면을 좌우로 뒤집어 표시하고, 그대로 촬영합니다.</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>촬영까지의 카운트다운 초(0, 3, 5, 10). 0이면 바로 촬영합니다.</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>옵션 --countdown의 값은 0, 3, 5, 10 중 하나입니다: %1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>전체 화면으로 시작합니다. F11이나 Esc로 돌아갑니다.</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>꼼꼼한 얼굴 찾기: 작은 얼굴도 찾고, 두 번째 검출기로도 확인한
얼굴이나 많은 검출이 겹친 얼굴에만 스탬프를 붙입니다
(부드러운 표시에서는 두 번 연속으로 찾은 얼굴에).</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>겹친 검출이 N개 미만인 얼굴에는 스탬프를 붙이지 않습니다
(불필요한 스탬프를 줄입니다. 2부터 시작해 보십시오).</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>표시 언어: ja(일본어), en(영어), zh_CN(중국어 간체),
ko(한국어), de(독일어), fr(프랑스어), es(스페인어).
선택한 언어는 다음 실행에서도 사용합니다.</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>옵션 --language의 값은 %1 중 하나입니다: %2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>첫 화면이 나오면 바로 녹화를 시작합니다(키오스크용).
녹화는 미리 보기 메뉴나 Ctrl+Shift+R로 멈춥니다.</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>소리 없이 녹화합니다. 마이크는 열지 않습니다.</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>녹화 길이의 상한 초(1에서 86400, 기본값 600).
상한에 도달하면 녹화를 끝내고 저장합니다.</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>사용법: pelmora [옵션] [파일...]
웹캠 화면 속 얼굴에 스탬프를 붙여 촬영하는 사진 부스입니다.
사진은 사진 폴더 안의 Pelmora 폴더에 저장합니다.

옵션:
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>알 수 없는 옵션입니다: %1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>옵션 %1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>연속 촬영: 셔터를 누르면 여러 장을 연달아 찍고(기본값은 1초 간격으로 4장),
세로로 늘어놓은 스트립(너비 2인치, 날짜 포함)도 저장합니다.</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>연속 촬영(--burst)으로 찍는 장수(2에서 6, 기본값은 4).</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>연속 촬영의 사진 사이 간격 초(0.5에서 3, 기본값은 1).</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>연속 촬영 스트립의 아래 줄에 날짜 다음에 쓸 글자.
빈 글자(&quot;&quot;)면 날짜만 씁니다. 다음 실행에서도 사용합니다.</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>촬영할 때 미리 보기를 하얗게 번쩍이지 않습니다.</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>영상 효과: none(없음), mono(흑백), sepia(세피아),
negative(네거티브), poster(포스터), cool(차가운 색조). 스탬프에는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>옵션 --effect의 값은 %1 중 하나입니다: %2</translation>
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
        <translation>스탬프: PNG 파일을 ~/.local/share/pelmora/stamps에 두면 다음 실행부터 고를 수
있습니다. 미리 보기를 오른쪽 클릭하면 이 설정들을 바꿀 수 있습니다. 선택한
설정은 ~/.config/pelmora/pelmora.conf에 기억되어 다음 실행에 쓰입니다.

환경 변수:
  PELMORA_MICROPHONE  녹화 소리의 GStreamer 소스를 파이프라인 기술
                      (&quot;pulsesrc device=이름&quot; 등)로 지정합니다.
                      지정하지 않으면 데스크톱의 기본 마이크를 씁니다.

파일:
  ~/Pictures/Pelmora              사진, 연속 촬영 스트립과 녹화(사진 폴더 안의
                                  Pelmora 폴더).
  ~/.config/pelmora/pelmora.conf  기억된 설정.
  ~/.local/share/pelmora/stamps   자신의 스탬프.

키:
  Space, Enter      촬영합니다(촬영 버튼이나 미리 보기에 포커스가 있을 때).
  Alt+T             촬영합니다.
  Esc               카운트다운을 취소하고, 연속 촬영을 끝내고, 전체 화면에서
                    돌아갑니다.
  [, ]              이전 스탬프, 다음 스탬프.
  Menu, Shift+F10   미리 보기 메뉴를 엽니다.
  Ctrl+L            부드러운 표시(--live)를 켜고 끕니다.
  Ctrl+M            거울 표시(--mirror)를 켜고 끕니다.
  Ctrl+K            카운트다운(--countdown)을 없음, 3, 5, 10초 순서로
                    바꿉니다.
  F11               전체 화면(--fullscreen)을 켜고 끕니다.
  Ctrl+F            창에 맞추기를 켜고 끕니다.
  Ctrl+D            꼼꼼한 얼굴 찾기(--careful)를 켜고 끕니다.
  Ctrl+Shift+R      녹화(--record)를 시작하고 멈춥니다.
  Ctrl+B            연속 촬영(--burst)을 켜고 끕니다.
  F1                사용 설명서를 엽니다.
</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>알 수 없는 형식</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3、毎秒 %4 コマ</source>
        <translation>%1 %2 × %3, 초당 %4프레임</translation>
    </message>
</context>
<context>
    <name>ImagingText</name>
    <message>
        <source>%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません</source>
        <translation>%1 x %2 픽셀 카메라 화면에서 얼굴을 찾을 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>10000</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 픽셀로, 이미지의 상한 %3 x %4 픽셀(%5만 화소)을 넘습니다</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>사진을 JPEG로 변환할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>사진 &apos;%1&apos;을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>폴더 &apos;%1&apos;이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>%1 이후의 밀리초 이름이 모두 사용되었습니다</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>녹화에 이름을 붙일 수 없습니다. &apos;%1&apos; 그대로 남깁니다: %2</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>스탬프 &apos;%1&apos;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 픽셀로, 스탬프의 상한 %3 x %3 픽셀을 넘습니다</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 픽셀의 프로그레시브 JPEG로, 읽으려면 %3MB가 넘는 메모리가 필요합니다</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>빈 파일입니다(0바이트)</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>사진으로 읽을 수 없습니다(JPEG가 아니거나 손상되었습니다)</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>중간에 잘렸습니다(끝까지 쓰이지 않은 사진입니다)</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 픽셀로, 축소 표시에 %3MB가 넘는 메모리가 필요하므로 표시하지 않습니다</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>PNG 파일이 아닙니다</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>PNG 헤더가 중간에 잘렸거나 손상되었습니다</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>PNG 이미지 데이터가 중간에 잘렸거나 손상되었습니다</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>시스템 오류입니다</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>고양이 귀</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>꽃 왕관</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>별</translation>
    </message>
    <message>
        <source>ティアラ</source>
        <translation>티아라</translation>
    </message>
</context>
<context>
    <name>TF_Pelmora</name>
    <message>
        <source>WebCamの選択：</source>
        <translation>웹캠 선택:</translation>
    </message>
    <message>
        <source>メディアタイプの選択（幅、高さ等）：</source>
        <translation>미디어 유형 선택(너비, 높이 등):</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>스탬프 없음</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>촬영(&amp;T)</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>저장 폴더|열기</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>저장 폴더 열기</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>저장 폴더:</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>카메라를 찾을 수 없습니다.

웹캠을 컴퓨터에 연결하십시오.

이미지나 동영상 파일을 카메라 대신 쓸 수도 있습니다.
다음과 같이 실행하십시오:
pelmora --camera-file 파일이름</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>클릭하면 마지막 사진을 엽니다</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>부드러운 표시</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>거울 표시</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>다음 카운트다운</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>연속 촬영</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>꼼꼼한 얼굴 찾기</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>소리 없음</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>세피아</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>네거티브</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>포스터</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>차가운 색조</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>연속 촬영 장수</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>연속 촬영 간격</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>스트립 글자...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>스트립 글자</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>연속 촬영 스트립의 아래 줄에 날짜 다음에 쓸 글자(비우면 날짜만):</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>플래시</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>휴지통으로 이동</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>저장 폴더 &apos;%1&apos;을(를) 열 수 없습니다. 폴더를 표시할 파일 관리자를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>스타일 &apos;Aqua Light Slate&apos;를 찾을 수 없습니다. 기본 모양으로 계속합니다.</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>사진 &apos;%1&apos;을(를) 열 수 없습니다. 사진을 표시할 앱을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1: 켬</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1: 끔</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>카운트다운: 없음</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>카운트다운: %1초</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>촬영: Space   돌아가기: Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora: 화면(디스플레이)을 찾을 수 없어 창을 열 수 없습니다. 데스크톱에서 실행하거나 DISPLAY를 설정하십시오.</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>언어: %1</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>&apos;%1&apos;을(를) 휴지통으로 옮겼습니다.</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>되돌리기(Ctrl+Z)</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>&apos;%1&apos;을(를) 휴지통으로 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>&apos;%1&apos;을(를) 휴지통으로 옮길 수 없습니다. 휴지통 폴더 &apos;%2&apos;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>&apos;%1&apos;을(를) 되돌렸습니다.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>&apos;%1&apos;을(를) 되돌릴 수 없습니다. 같은 이름의 파일이 있습니다. 휴지통에 남겨 둡니다.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>&apos;%1&apos;을(를) 되돌릴 수 없습니다. 휴지통에 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>&apos;%1&apos;을(를) 되돌릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>&apos;%1&apos;을(를) 복사했습니다.</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>&apos;%1&apos;이(가) 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>녹화의 화면을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>녹화의 화면을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>사용 설명서 &apos;%1&apos;을(를) 찾을 수 없습니다. Pelmora를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>사용 설명서 &apos;%1&apos;을(를) 열 수 없습니다. 페이지를 표시할 브라우저를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>카메라 전환</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>녹화 중입니다. 카메라를 전환하면 녹화가 끝납니다. 전환하시겠습니까?</translation>
    </message>
</context>
</TS>
