<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>Der Fotoordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>Kein Foto aufgenommen (es gibt kein Live-Bild). %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>Die Einstellungsdatei %1 war nicht lesbar; sie wurde nach %2 verschoben, und eine neue wird angelegt</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>Die Einstellungsdatei %1 ist nicht lesbar; die Auswahl wird diesmal nicht gespeichert</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden; die Auswahl bleibt beim nächsten Start nicht erhalten</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>Ein Fehler unbekannter Ursache ist aufgetreten.</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>Das Foto konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>Fotostreifen der Serie %1 gespeichert</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>Der Fotostreifen der Serie konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>Serie abgebrochen. Die %1 aufgenommenen Fotos bleiben erhalten; da es weniger als 4 sind, wird kein Fotostreifen erstellt</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>Die Serie wurde vorzeitig beendet (%1). Die %2 aufgenommenen Fotos bleiben erhalten; da es weniger als 4 sind, wird kein Fotostreifen erstellt</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>Ein Foto der Serie konnte nicht gespeichert werden, daher wird kein Fotostreifen erstellt</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>Die Kaskadendatei für die Gesichtssuche kann nicht gelesen werden. Es wird nur das Kamerabild angezeigt, ohne nach Gesichtern zu suchen.
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>Die gewählte Kamera ist nicht in der Geräteliste.</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>Die Aufnahme kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>Kein Mikrofon gefunden: Das Video wird ohne Ton aufgenommen</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>die Kamera zeigt kein Live-Bild</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>Das Ende des Videos konnte nicht geschrieben werden; es lässt sich bis zur letzten aufgenommenen Stelle abspielen: %1</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>Das Video hat seine Höchstlänge von %2 Sekunden erreicht und wurde gespeichert: %1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>Der Speicherplatz wird knapp: Die Aufnahme wurde beendet und gespeichert: %1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>Das Video konnte nicht weiter geschrieben werden (%2) und wurde beendet; bisher aufgenommen: %1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>Die Kamera hat angehalten: Die Aufnahme wurde beendet und gespeichert: %1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>Eine andere Kamera oder ein anderes Format wurde gewählt: Die Aufnahme wurde beendet und gespeichert: %1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>Das Fenster wird geschlossen: Die Aufnahme wurde beendet und gespeichert: %1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>Video gespeichert: %1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>Videos, die beim letzten Beenden des Programms noch aufgenommen wurden, sind erhalten; sie lassen sich bis zur letzten aufgenommenen Stelle abspielen: %1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>Der Aufnahmegraph wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>Die Kamera „%1“ ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>Die Kamera „%1“ wurde getrennt.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>Die Kamera „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>Die Kamera „%1“ kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>Das Bild der Kamera „%1“ ist zu Ende.</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>Das Bild der Kamera „%1“ ist stehen geblieben: %2 Klicken Sie in der Kameraliste auf „%1“, um es neu zu starten.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>Nach %2 Sekunden kommt noch kein Bild von der Kamera „%1“.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>Seit mehr als %2 Sekunden ist kein Bild von der Kamera „%1“ gekommen.</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>Das Bild der Kamera „%1“ kommt beschädigt an (die USB-Verbindung ist womöglich instabil).</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>Die Datei „%1“ ist keine reguläre Datei (ein FIFO, ein Gerät oder Ähnliches). Nur Bild- und Videodateien können als Kamera dienen.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>Keine Berechtigung, die Datei „%1“ zu lesen.</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>Die Datei „%1“ ist leer (0 Byte).</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>Die Datei „%1“ kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>Die Datei „%1“ ist während der Wiedergabe kürzer geworden (sie wurde gekürzt oder überschrieben).</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>Ein zur Wiedergabe nötiges Plugin fehlt (%1). Bitte installieren Sie %2.</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>Sie enthält kein Video (vielleicht eine reine Tondatei).</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>Die Wiedergabe kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>Nach %1 Sekunden ist noch kein erstes Bild gekommen.</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>Die Größe des Bildes ist unbekannt.</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>Nicht genug Speicher, um das Kamerabild zu empfangen.</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>Das GStreamer-Element %1 kann nicht mit %2 verbunden werden.</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>GStreamer kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>Das GStreamer-Element %1 fehlt. Bitte installieren Sie %2.</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>Gerät oder Datei nicht gefunden</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>Ein anderes Programm verwendet es</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>Kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>Das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>Keine Berechtigung zur Verwendung</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>Kein Speicherplatz mehr</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>Die Einstellungen werden nicht angenommen</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>Ein Geräte- oder Dateifehler</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>Das Bild kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>Das Bildformat ist fehlerhaft</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>Eine Art von Daten, die nicht verarbeitet werden kann</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>Kein Plugin zum Dekodieren vorhanden</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>Der Inhalt der Datei kann nicht ausgelesen werden</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>Der Datenstrom ist stehen geblieben</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>Ein Fehler im Datenstrom</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>Kamera und Programm können sich auf kein Bildformat einigen</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>Ein interner Fehler von GStreamer</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>Ein Fehler einer GStreamer-Bibliothek</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>Ein Fehler unbekannter Ursache</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>falscher Wert für die Option %1: %2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>Verwendet eine Bild- (PNG, JPEG) oder Videodatei als Kamera,
nach den echten Kameras aufgelistet. Kann mehrfach angegeben
werden. Ein Dateiname allein, ohne die Option, bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>Flüssige Ansicht: Jedes Bild der Kamera wird angezeigt, und die
Stempel folgen den Gesichtern.</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>Spiegelansicht: Das Bild wird seitenverkehrt angezeigt und so
fotografiert.</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>Sekunden Countdown vor einem Foto (0, 3, 5, 10);
bei 0 wird sofort fotografiert.</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>der Wert der Option --countdown ist 0, 3, 5 oder 10: %1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>Startet im Vollbild; F11 oder Esc verlässt es.</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>Gründliche Gesichtssuche: sucht auch kleinere Gesichter und
stempelt nur Gesichter, die ein zweiter Detektor bestätigt oder
die viele Treffer ergeben (in der flüssigen Ansicht: die von zwei
Suchen nacheinander gefundenen).</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>Setzt keinen Stempel auf ein Gesicht, das von weniger als N
sich überlagernden Erkennungen gefunden wurde (weniger
überflüssige Stempel; 2 ist ein guter Anfang).</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>Die Sprache des Fensters: ja (Japanisch), en (Englisch),
zh_CN (vereinfachtes Chinesisch), ko (Koreanisch), de (Deutsch),
fr (Französisch), es (Spanisch); sie gilt auch beim nächsten Start.</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>der Wert der Option --language ist einer von %1: %2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>Beginnt die Aufnahme eines Videos, sobald das erste Bild
erscheint (für einen Kiosk); das Menü der Vorschau oder
Ctrl+Shift+R beendet sie.</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>Nimmt Videos ohne Ton auf; das Mikrofon wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>Die größte Länge eines Videos in Sekunden (1 bis 86400,
voreingestellt 600); ein Video, das sie erreicht, wird beendet
und gespeichert.</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>Aufruf: pelmora [Optionen] [Datei...]
Eine Fotobox, die Stempel auf die Gesichter im Bild der Webcam setzt.
Fotos werden im Ordner Pelmora des Bilderordners gespeichert.

Optionen:
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>Serie: Der Auslöser nimmt mehrere Fotos nacheinander auf
(voreingestellt vier im Abstand von einer Sekunde) und speichert
zusätzlich einen Streifen davon, untereinander (2 Zoll breit, mit Datum).</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>Die Anzahl der Fotos einer Serie (--burst), 2 bis 6 (voreingestellt 4).</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>Sekunden zwischen den Fotos einer Serie, 0,5 bis 3
(voreingestellt 1).</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>Der Text nach dem Datum in der unteren Zeile des Streifens
einer Serie; ein leerer Text (&quot;&quot;) lässt das Datum allein.
Er gilt auch beim nächsten Start.</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>Kein weißer Blitz über der Vorschau, wenn ein Foto aufgenommen wird.</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>Der Bildeffekt: none (keiner), mono (Schwarzweiß), sepia (Sepia),
negative (Negativ), poster (Poster) oder cool (kühler Farbton);
die Stempel behalten ihre Farben.</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>der Wert der Option --effect ist einer von %1: %2</translation>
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
        <translation>Stempel: PNG-Dateien in ~/.local/share/pelmora/stamps stehen ab dem nächsten
Start zur Wahl. Ein Rechtsklick auf die Vorschau ändert diese Einstellungen; die
Auswahl wird in ~/.config/pelmora/pelmora.conf für den nächsten Start gespeichert.

Umgebung:
  PELMORA_MICROPHONE  Die GStreamer-Quelle für den Ton eines Videos, als
                      Pipeline-Beschreibung (etwa &quot;pulsesrc device=NAME&quot;),
                      anstelle des Standardmikrofons der Arbeitsumgebung.

Dateien:
  ~/Pictures/Pelmora              Die Fotos, die Streifen der Serien und die
                                  Videos (der Ordner Pelmora des Bilderordners).
  ~/.config/pelmora/pelmora.conf  Die gespeicherte Auswahl.
  ~/.local/share/pelmora/stamps   Ihre eigenen Stempel.

Tasten:
  Space, Enter      Nimmt ein Foto auf (wenn der Auslöser oder die Vorschau
                    den Fokus hat).
  Alt+T             Nimmt ein Foto auf.
  Esc               Bricht den Countdown ab, beendet eine Serie, verlässt
                    das Vollbild.
  [, ]              Der vorige Stempel, der nächste Stempel.
  Menu, Shift+F10   Öffnet das Menü der Vorschau.
  Ctrl+L            Schaltet die flüssige Ansicht (--live) ein oder aus.
  Ctrl+M            Schaltet die Spiegelansicht (--mirror) ein oder aus.
  Ctrl+K            Schaltet den Countdown (--countdown) weiter: keiner,
                    3, 5, 10 Sekunden.
  F11               Schaltet das Vollbild (--fullscreen) ein oder aus.
  Ctrl+F            Schaltet „An Fenster anpassen“ ein oder aus.
  Ctrl+D            Schaltet die gründliche Gesichtssuche (--careful) ein
                    oder aus.
  Ctrl+Shift+R      Startet und beendet ein Video (--record).
  Ctrl+B            Schaltet die Serie (--burst) ein oder aus.
  F1                Öffnet das Benutzerhandbuch.
</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>Unbekanntes Format</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3、毎秒 %4 コマ</source>
        <translation>%1 %2 × %3, %4 Bilder/s</translation>
    </message>
</context>
<context>
    <name>ImagingText</name>
    <message>
        <source>%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません</source>
        <translation>Nicht genug Speicher, um in einem Kamerabild von %1 x %2 Pixeln nach Gesichtern zu suchen</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>1000000</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 Pixel sind mehr, als ein Bild haben darf (%3 x %4 Pixel, %5 Megapixel)</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>Das Foto kann nicht in JPEG umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>Das Foto „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>Der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>Jeder Millisekundenname ab %1 ist vergeben</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>Das Video kann nicht umbenannt werden und bleibt als „%1“ liegen: %2</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>Der Stempel „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 Pixel sind mehr, als ein Stempel haben darf (%3 x %3 Pixel)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 Pixel in einem progressiven JPEG: zum Lesen wären mehr als %3 MB Speicher nötig</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>Die Datei ist leer (0 Byte)</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>Sie kann nicht als Foto gelesen werden (kein JPEG oder beschädigt)</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>Sie ist abgeschnitten (das Foto wurde nicht bis zum Ende geschrieben)</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 Pixel: nicht angezeigt, da die Miniatur mehr als %3 MB Speicher bräuchte</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>Keine PNG-Datei</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>Der PNG-Kopf ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>Die PNG-Bilddaten sind abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>Ein Systemfehler</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>Katzenohren</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>Blumenkranz</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>Stern</translation>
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
        <translation>Medientyp (Breite, Höhe, …):</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>Kein Stempel</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>&amp;Auslösen</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>Fotoordner|öffnen</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>Fotoordner öffnen</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>Fotoordner:</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>Keine Kamera gefunden.

Bitte schließen Sie eine Webcam an den Computer an.

Eine Bild- oder Videodatei kann eine Kamera ersetzen.
Starten Sie das Programm so:
pelmora --camera-file DATEI</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>Klicken, um das letzte Foto zu öffnen</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>Flüssige Ansicht</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>Spiegelansicht</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>Nächster Countdown</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>Gründliche Gesichtssuche</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>Kühler Farbton</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>Fotos pro Serie</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1 Fotos</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>Abstand in der Serie</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>Text des Streifens...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>Text des Streifens</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>Der Text nach dem Datum in der unteren Zeile des Streifens einer Serie (leer: nur das Datum):</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Blitz</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>Der Fotoordner „%1“ kann nicht geöffnet werden: Es wurde keine Dateiverwaltung zum Anzeigen von Ordnern gefunden.</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>Der Stil „Aqua Light Slate“ wurde nicht gefunden; das Standardaussehen wird verwendet.</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>Das Foto „%1“ kann nicht geöffnet werden: Es wurde keine Anwendung zum Anzeigen von Fotos gefunden.</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1: ein</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1: aus</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>Countdown: keiner</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>Countdown: %1 Sekunden</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>Foto: Leertaste   Zurück: Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora: Das Fenster kann nicht geöffnet werden: Es wurde keine Anzeige gefunden. Starten Sie Pelmora aus der Arbeitsumgebung oder setzen Sie DISPLAY.</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>„%1“ wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: Der Papierkorb-Ordner „%2“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>„%1“ wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: Dort liegt jetzt eine Datei dieses Namens. Die Datei bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: Die Datei ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>„%1“ wurde kopiert.</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>„%1“ ist nicht mehr da.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>Ein Bild des Videos kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>Ein Bild des Videos kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>Das Benutzerhandbuch „%1“ fehlt. Bitte installieren Sie Pelmora erneut.</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>Das Benutzerhandbuch „%1“ kann nicht geöffnet werden: Es wurde kein Browser zum Anzeigen der Seite gefunden.</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>Kamera wechseln</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>Es wird gerade ein Video aufgenommen. Ein Kamerawechsel beendet die Aufnahme. Kamera wechseln?</translation>
    </message>
</context>
</TS>
