<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>No se puede crear la carpeta de fotos «%1»: %2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>No se tomó ninguna foto (no hay imagen en directo). %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>No se pudo leer el archivo de ajustes %1; se ha movido a %2 y se empieza uno nuevo</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>No se puede leer el archivo de ajustes %1; esta vez no se recuerdan las elecciones</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>No se puede escribir el archivo de ajustes %1; las elecciones no se conservarán para el próximo inicio</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>Se produjo un error de causa desconocida.</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>Archivo %1 guardado</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>No se pudo guardar la foto</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>Tira de la ráfaga %1 guardada</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>No se pudo guardar la tira de la ráfaga</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>Ráfaga cancelada. Se conservan las %1 fotos tomadas; con menos de 4 no se crea ninguna tira</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>La ráfaga se detuvo antes de tiempo (%1). Se conservan las %2 fotos tomadas; con menos de 4 no se crea ninguna tira</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>No se pudo guardar una foto de la ráfaga, así que no se crea ninguna tira</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>No se puede leer el archivo de cascada para buscar caras. Solo se muestra la imagen de la cámara, sin buscar caras.
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>La cámara elegida no está en la lista de dispositivos.</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>No se puede iniciar la grabación: %1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>No se encontró ningún micrófono: el vídeo se graba sin sonido</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>la cámara no muestra imagen en directo</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>No se pudo escribir el final del vídeo; se reproduce hasta donde se grabó: %1</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>El vídeo alcanzó su límite de %2 segundos y se guardó: %1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>El disco está casi lleno: el vídeo se terminó y se guardó: %1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>El vídeo ya no se pudo escribir (%2) y se terminó; lo grabado: %1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>La cámara se detuvo: el vídeo se terminó y se guardó: %1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>Se eligió otra cámara u otro formato: el vídeo se terminó y se guardó: %1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>La ventana se está cerrando: el vídeo se terminó y se guardó: %1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>Vídeo guardado: %1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>Se conservaron los vídeos que se estaban grabando cuando el programa se cerró la última vez; se reproducen hasta donde se grabaron: %1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>El grafo de captura no se ha construido.</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>La cámara «%1» está desconectada.</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>La cámara «%1» se ha desconectado.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>No se puede abrir la cámara «%1».</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>No se puede iniciar la cámara «%1»: %2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>La imagen de la cámara «%1» ha terminado.</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>La imagen de la cámara «%1» se detuvo: %2 Haga clic en «%1» en la lista de cámaras para volver a iniciarla.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>No llega imagen de la cámara «%1» después de %2 segundos.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>No ha llegado imagen de la cámara «%1» desde hace más de %2 segundos.</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>La imagen de la cámara «%1» llega dañada (puede que la conexión USB sea inestable).</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>El archivo «%1» no es un archivo normal (un FIFO, un dispositivo o similar). Solo los archivos de imagen y de vídeo pueden servir de cámara.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>No hay permiso para leer el archivo «%1».</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>El archivo «%1» está vacío (0 bytes).</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>No se puede reproducir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>El archivo «%1» se acortó durante la reproducción (se truncó o se reescribió).</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>Falta un complemento necesario para reproducirlo (%1). Instale %2.</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>No contiene vídeo (quizá sea un archivo solo de sonido).</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>No se puede iniciar la reproducción.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>No llega la primera imagen después de %1 segundos.</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>Se desconoce el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>No hay memoria suficiente para recibir la imagen de la cámara.</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>No se puede enlazar el elemento de GStreamer %1 con %2.</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>No se puede iniciar GStreamer: %1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>Falta el elemento de GStreamer %1. Instale %2.</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>No se encontró el dispositivo o el archivo</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>Otro programa lo está usando</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>No se puede leer la imagen</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>No hay permiso para usarlo</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>No queda espacio</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>No se aceptan los ajustes</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>Un error de dispositivo o de archivo</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>No se puede descodificar la imagen</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>El formato de la imagen es incorrecto</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>Un tipo de datos que no se puede manejar</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>No hay ningún complemento para descodificarlo</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>No se puede extraer el contenido del archivo</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>El flujo se detuvo</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>Un error del flujo</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>La cámara y el programa no se ponen de acuerdo en un formato de imagen</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>Un error interno de GStreamer</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>Un error de una biblioteca de GStreamer</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>Un error de causa desconocida</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>valor incorrecto para la opción %1: %2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>Usa un archivo de imagen (PNG, JPEG) o de vídeo como cámara,
listado tras las cámaras reales. Se puede indicar varias veces.
Un nombre de archivo solo, sin la opción, hace lo mismo.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>Vista fluida: se muestra cada fotograma de la cámara y los
sellos siguen a las caras.</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>Vista de espejo: la imagen se muestra invertida de izquierda a
derecha, y se fotografía así.</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>Segundos de cuenta atrás antes de una foto (0, 3, 5, 10);
0 toma la foto al instante.</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>el valor de la opción --countdown es 0, 3, 5 o 10: %1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>Empieza en pantalla completa; F11 o Esc sale de ella.</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>Búsqueda minuciosa de caras: busca también caras más pequeñas y
solo pone sellos en las que confirma un segundo detector o forman
muchas detecciones (en la vista fluida, las halladas por dos
búsquedas seguidas).</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>No pone sello en una cara hallada por menos de N detecciones
superpuestas (menos sellos sobrantes; 2 es un buen comienzo).</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>El idioma de la ventana: ja (japonés), en (inglés),
zh_CN (chino simplificado), ko (coreano), de (alemán),
fr (francés), es (español); se conserva para el próximo inicio.</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>el valor de la opción --language es uno de %1: %2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>Empieza a grabar un vídeo en cuanto aparece la primera imagen
(para un quiosco); el menú de la vista previa o Ctrl+Shift+R
lo detiene.</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>Graba los vídeos sin sonido; el micrófono no se abre.</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>La duración máxima de un vídeo en segundos (de 1 a 86400, 600
por omisión); un vídeo que la alcanza se termina y se guarda.</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>uso: pelmora [opciones] [archivo...]
Un fotomatón que pone sellos en las caras de la imagen de la webcam.
Las fotos se guardan en la carpeta Pelmora de la carpeta Imágenes.

opciones:
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>Ráfaga: el disparador toma varias fotos seguidas (por omisión
cuatro, con un segundo de separación) y guarda además una tira de
ellas, una debajo de otra (2 pulgadas de ancho, con la fecha).</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>El número de fotos de una ráfaga (--burst), de 2 a 6 (4 por omisión).</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>Segundos entre las fotos de una ráfaga, de 0,5 a 3
(1 por omisión).</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>El texto tras la fecha en la línea inferior de la tira de una
ráfaga; un texto vacío (&quot;&quot;) deja solo la fecha. Se conserva
para el próximo inicio.</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>Sin destello blanco sobre la vista previa al tomar una foto.</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>El efecto de imagen: none (ninguno), mono (blanco y negro),
sepia (sepia), negative (negativo), poster (póster) o cool (tono
frío); los sellos conservan sus colores.</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>el valor de la opción --effect es uno de %1: %2</translation>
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
        <translation>Sellos: los archivos PNG puestos en ~/.local/share/pelmora/stamps se pueden
elegir a partir del próximo inicio. Un clic derecho en la vista previa cambia
estos ajustes; las elecciones se recuerdan en ~/.config/pelmora/pelmora.conf
para el próximo inicio.

Entorno:
  PELMORA_MICROPHONE  La fuente de GStreamer del sonido de un vídeo, como
                      descripción de canalización (por ejemplo
                      &quot;pulsesrc device=NOMBRE&quot;), en lugar del micrófono
                      predeterminado del escritorio.

Archivos:
  ~/Pictures/Pelmora              Las fotos, las tiras de las ráfagas y los
                                  vídeos (la carpeta Pelmora de la carpeta
                                  Imágenes).
  ~/.config/pelmora/pelmora.conf  Las elecciones recordadas.
  ~/.local/share/pelmora/stamps   Sus propios sellos.

Teclas:
  Space, Enter      Toma una foto (cuando el disparador o la vista previa
                    tiene el foco).
  Alt+T             Toma una foto.
  Esc               Cancela la cuenta atrás, termina una ráfaga, sale de
                    la pantalla completa.
  [, ]              El sello anterior, el sello siguiente.
  Menu, Shift+F10   Abre el menú de la vista previa.
  Ctrl+L            Activa o desactiva la vista fluida (--live).
  Ctrl+M            Activa o desactiva la vista de espejo (--mirror).
  Ctrl+K            Pasa a la siguiente cuenta atrás (--countdown): ninguna,
                    3, 5, 10 segundos.
  F11               Activa o desactiva la pantalla completa (--fullscreen).
  Ctrl+F            Activa o desactiva el ajuste a la ventana.
  Ctrl+D            Activa o desactiva la búsqueda minuciosa de caras
                    (--careful).
  Ctrl+Shift+R      Inicia y detiene un vídeo (--record).
  Ctrl+B            Activa o desactiva la ráfaga (--burst).
  F1                Abre la guía de uso.
</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>Formato desconocido</translation>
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
        <translation>No hay memoria suficiente para buscar caras en una imagen de cámara de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>1000000</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 píxeles es más de lo que puede tener una imagen (%3 x %4 píxeles, %5 megapíxeles)</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>No se puede convertir la foto a JPEG: %1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>No se puede guardar la foto «%1»: %2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>La carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>Todos los nombres por milisegundo desde %1 están ocupados</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>No se puede dar su nombre al vídeo y se deja como «%1»: %2</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>No se puede leer el sello «%1»: %2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 píxeles es más de lo que puede tener un sello (%3 x %3 píxeles)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 píxeles en un JPEG progresivo: leerlo ocuparía más de %3 MB de memoria</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>El archivo está vacío (0 bytes)</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>No se puede leer como foto (no es un JPEG o está dañada)</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>Está cortada (la foto no se escribió hasta el final)</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 píxeles: no se muestra, porque su miniatura ocuparía más de %3 MB de memoria</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>No es un archivo PNG</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>La cabecera PNG está cortada o dañada</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>Los datos de imagen PNG están cortados o dañados</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>Un error del sistema</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>Orejas de gato</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>Corona de flores</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>Estrella</translation>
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
        <translation>Tipo de medio (ancho, alto…):</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>Sin sello</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>&amp;Tomar foto</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>Carpeta|de fotos</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>Carpeta de fotos:</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>No se encontró ninguna cámara.

Conecte una webcam al ordenador.

Un archivo de imagen o de vídeo puede sustituir a una cámara.
Inicie el programa así:
pelmora --camera-file ARCHIVO</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>Haga clic para abrir la última foto</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>Vista fluida</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>Vista de espejo</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>Siguiente cuenta atrás</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>Búsqueda minuciosa de caras</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>Póster</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>Tono frío</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>Fotos por ráfaga</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1 fotos</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>Intervalo de la ráfaga</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>Texto de la tira...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>Texto de la tira</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>El texto tras la fecha en la línea inferior de la tira de una ráfaga (vacío: solo la fecha):</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Destello</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>No se puede abrir la carpeta de fotos «%1»: no se encontró ningún gestor de archivos para mostrar carpetas.</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>No se encontró el estilo «Aqua Light Slate»; se usa el aspecto estándar.</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>No se puede abrir la foto «%1»: no se encontró ninguna aplicación para mostrar fotos.</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>Cuenta atrás: ninguna</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>Cuenta atrás: %1 segundos</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>japonés</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>chino simplificado</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>coreano</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>español</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>Foto: Espacio   Volver: Esc</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora: no se puede abrir la ventana: no se encontró ninguna pantalla. Inicie Pelmora desde el escritorio o defina DISPLAY.</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>«%1» se movió a la papelera.</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>No se puede mover «%1» a la papelera: %2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>No se puede mover «%1» a la papelera: no se puede crear la carpeta de la papelera «%2».</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>«%1» se ha restaurado.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>No se puede restaurar «%1»: ahora hay un archivo con ese nombre. Se queda en la papelera.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>No se puede restaurar «%1»: ya no está en la papelera.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>No se puede restaurar «%1»: %2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>«%1» se ha copiado.</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>«%1» ya no existe.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>No se puede leer una imagen del vídeo.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>No se puede leer una imagen del vídeo: %1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>Falta la guía de uso «%1». Vuelva a instalar Pelmora.</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>No se puede abrir la guía de uso «%1»: no se encontró ningún navegador para mostrar la página.</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>Cambiar de cámara</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>Se está grabando un vídeo. Cambiar de cámara termina la grabación. ¿Cambiar de cámara?</translation>
    </message>
</context>
</TS>
