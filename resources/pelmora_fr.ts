<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>BoothText</name>
    <message>
        <source>写真の保存先フォルダ「%1」を作れません: %2</source>
        <translation>Impossible de créer le dossier des photos «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>撮影しませんでした（ライブの映像がありません）。%1</source>
        <translation>Aucune photo prise (il n’y a pas d’image en direct). %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます</source>
        <translation>Le fichier de réglages %1 était illisible&#xa0;; il a été déplacé vers %2 et un nouveau est commencé</translation>
    </message>
    <message>
        <source>設定ファイル %1 が読めないため、今回は選択を覚えません</source>
        <translation>Le fichier de réglages %1 est illisible&#xa0;; les choix ne sont pas mémorisés cette fois</translation>
    </message>
    <message>
        <source>設定ファイル %1 に書き込めません。選択は次回に引き継がれません</source>
        <translation>Impossible d’écrire le fichier de réglages %1&#xa0;; les choix ne seront pas conservés pour le prochain démarrage</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>Une erreur de cause inconnue s’est produite.</translation>
    </message>
    <message>
        <source>%1 ファイルを保存しました</source>
        <translation>Fichier %1 enregistré</translation>
    </message>
    <message>
        <source>写真を保存できませんでした</source>
        <translation>La photo n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>%1 ファイル（連写のストリップ）を保存しました</source>
        <translation>Bande de la rafale %1 enregistrée</translation>
    </message>
    <message>
        <source>連写のストリップを保存できませんでした</source>
        <translation>La bande de la rafale n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>Rafale annulée. Les %1 photos prises sont conservées&#xa0;; avec moins de 4, aucune bande n’est créée</translation>
    </message>
    <message>
        <source>連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、ストリップは作りません</source>
        <translation>La rafale s’est arrêtée avant la fin (%1). Les %2 photos prises sont conservées&#xa0;; avec moins de 4, aucune bande n’est créée</translation>
    </message>
    <message>
        <source>連写の写真を保存できなかったため、ストリップは作りません</source>
        <translation>Une photo de la rafale n’a pas pu être enregistrée, aucune bande n’est donc créée</translation>
    </message>
    <message>
        <source>顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示します。
%1</source>
        <translation>Impossible de lire le fichier de cascade servant à trouver les visages. Seule l’image de la caméra est affichée, sans recherche de visages.
%1</translation>
    </message>
    <message>
        <source>選んだカメラが機器の一覧にありません。</source>
        <translation>La caméra choisie n’est pas dans la liste des appareils.</translation>
    </message>
    <message>
        <source>録画を始めました</source>
        <translation>Enregistrement vidéo démarré</translation>
    </message>
    <message>
        <source>録画を始められません: %1</source>
        <translation>Impossible de démarrer l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>マイクが見つからないため、音声なしで録画します</source>
        <translation>Aucun microphone trouvé&#xa0;: la vidéo est enregistrée sans son</translation>
    </message>
    <message>
        <source>カメラのライブの映像がありません</source>
        <translation>la caméra n’affiche aucune image en direct</translation>
    </message>
    <message>
        <source>録画の終わりを書き込めませんでした。途中まで再生できます: %1</source>
        <translation>La fin de la vidéo n’a pas pu être écrite&#xa0;; elle se lit jusqu’où elle a été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>録画が上限の %2 秒に達したので保存しました: %1</source>
        <translation>La vidéo a atteint sa limite de %2 secondes et a été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>保存先の空きが少なくなったので録画を終えて保存しました: %1</source>
        <translation>Le disque est presque plein&#xa0;: la vidéo a été arrêtée et enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1</source>
        <translation>La vidéo n’a plus pu être écrite (%2) et a été arrêtée&#xa0;; ce qui a été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>カメラが止まったので録画を終えて保存しました: %1</source>
        <translation>La caméra s’est arrêtée&#xa0;: la vidéo a été arrêtée et enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>カメラか形式を切り替えたので録画を終えて保存しました: %1</source>
        <translation>Une autre caméra ou un autre format a été choisi&#xa0;: la vidéo a été arrêtée et enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>ウィンドウを閉じるので録画を終えて保存しました: %1</source>
        <translation>La fenêtre se ferme&#xa0;: la vidéo a été arrêtée et enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>録画を保存しました: %1</source>
        <translation>Vidéo enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1</source>
        <translation>Les vidéos en cours d’enregistrement à la dernière fermeture du programme ont été conservées&#xa0;; elles se lisent jusqu’où elles ont été enregistrées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CaptureText</name>
    <message>
        <source>キャプチャグラフが作られていません。</source>
        <translation>Le graphe de capture n’a pas été construit.</translation>
    </message>
    <message>
        <source>カメラ「%1」は取り外されています。</source>
        <translation>La caméra «&#xa0;%1&#xa0;» est débranchée.</translation>
    </message>
    <message>
        <source>カメラ「%1」が取り外されました。</source>
        <translation>La caméra «&#xa0;%1&#xa0;» a été débranchée.</translation>
    </message>
    <message>
        <source>カメラ「%1」を開けません。</source>
        <translation>Impossible d’ouvrir la caméra «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>カメラ「%1」を開始できません: %2</source>
        <translation>Impossible de démarrer la caméra «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が終わりました。</source>
        <translation>L’image de la caméra «&#xa0;%1&#xa0;» est terminée.</translation>
    </message>
    <message>
        <source>カメラ「%1」の映像が止まりました: %2 カメラの一覧で「%1」をクリックすると、もう一度映します。</source>
        <translation>L’image de la caméra «&#xa0;%1&#xa0;» s’est arrêtée&#xa0;: %2 Cliquez sur «&#xa0;%1&#xa0;» dans la liste des caméras pour la relancer.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒たっても映像が届きません。</source>
        <translation>Aucune image de la caméra «&#xa0;%1&#xa0;» après %2 secondes.</translation>
    </message>
    <message>
        <source>カメラ「%1」から %2 秒以上映像が届いていません。</source>
        <translation>Aucune image n’est venue de la caméra «&#xa0;%1&#xa0;» depuis plus de %2 secondes.</translation>
    </message>
    <message>
        <source>カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。</source>
        <translation>L’image de la caméra «&#xa0;%1&#xa0;» arrive abîmée (la connexion USB est peut-être instable).</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。カメラとして使えるのは画像か動画のファイルだけです。</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire (une FIFO, un périphérique ou autre). Seuls les fichiers d’image et de vidéo peuvent servir de caméra.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>Pas la permission de lire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です（0 バイト）。</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est vide (0 octet).</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」を再生できません: %2</source>
        <translation>Impossible de lire la vidéo du fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a raccourci pendant la lecture (il a été tronqué ou réécrit).</translation>
    </message>
    <message>
        <source>再生に必要なプラグインがありません（%1）。%2 をインストールしてください。</source>
        <translation>Un greffon nécessaire à la lecture manque (%1). Veuillez installer %2.</translation>
    </message>
    <message>
        <source>映像が入っていません（音声だけのファイルなど）。</source>
        <translation>Il ne contient pas de vidéo (un fichier uniquement sonore, peut-être).</translation>
    </message>
    <message>
        <source>再生を開始できません。</source>
        <translation>Impossible de démarrer la lecture.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>Impossible de le lire.</translation>
    </message>
    <message>
        <source>%1 秒たっても最初の映像が届きません。</source>
        <translation>Aucune première image après %1 secondes.</translation>
    </message>
    <message>
        <source>映像の大きさが分かりません。</source>
        <translation>La taille de l’image est inconnue.</translation>
    </message>
    <message>
        <source>カメラの映像を受け取るためのメモリが足りません。</source>
        <translation>Pas assez de mémoire pour recevoir l’image de la caméra.</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 を %2 につなげません。</source>
        <translation>Impossible de relier l’élément GStreamer %1 à %2.</translation>
    </message>
    <message>
        <source>GStreamer を開始できません: %1</source>
        <translation>Impossible de démarrer GStreamer&#xa0;: %1</translation>
    </message>
    <message>
        <source>GStreamer の要素 %1 がありません。%2 をインストールしてください。</source>
        <translation>L’élément GStreamer %1 manque. Veuillez installer %2.</translation>
    </message>
    <message>
        <source>機器かファイルが見つかりません</source>
        <translation>Appareil ou fichier introuvable</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>Un autre programme l’utilise</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>Impossible de l’ouvrir</translation>
    </message>
    <message>
        <source>映像を読み込めません</source>
        <translation>Impossible de lire l’image</translation>
    </message>
    <message>
        <source>使う権限がありません</source>
        <translation>Pas la permission de l’utiliser</translation>
    </message>
    <message>
        <source>空きがありません</source>
        <translation>Plus d’espace disponible</translation>
    </message>
    <message>
        <source>設定を受け付けません</source>
        <translation>Les réglages ne sont pas acceptés</translation>
    </message>
    <message>
        <source>機器かファイルのエラーです</source>
        <translation>Une erreur d’appareil ou de fichier</translation>
    </message>
    <message>
        <source>映像を復号できません</source>
        <translation>Impossible de décoder l’image</translation>
    </message>
    <message>
        <source>映像の形式が正しくありません</source>
        <translation>Le format de l’image est incorrect</translation>
    </message>
    <message>
        <source>扱えない種類のデータです</source>
        <translation>Un type de données qui ne peut pas être traité</translation>
    </message>
    <message>
        <source>復号するプラグインがありません</source>
        <translation>Aucun greffon pour le décoder</translation>
    </message>
    <message>
        <source>ファイルの中身を取り出せません</source>
        <translation>Impossible d’extraire le contenu du fichier</translation>
    </message>
    <message>
        <source>映像の流れが止まりました</source>
        <translation>Le flux s’est arrêté</translation>
    </message>
    <message>
        <source>映像の流れのエラーです</source>
        <translation>Une erreur de flux</translation>
    </message>
    <message>
        <source>カメラと映像の形式の取り決めができません</source>
        <translation>La caméra et le programme ne s’accordent sur aucun format d’image</translation>
    </message>
    <message>
        <source>GStreamer の内部エラーです</source>
        <translation>Une erreur interne de GStreamer</translation>
    </message>
    <message>
        <source>GStreamer のライブラリのエラーです</source>
        <translation>Une erreur d’une bibliothèque GStreamer</translation>
    </message>
    <message>
        <source>原因の分からないエラーです</source>
        <translation>Une erreur de cause inconnue</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>オプション %1 の値が正しくありません: %2</source>
        <translation>valeur incorrecte pour l’option %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>画像 (PNG, JPEG) か動画のファイルをカメラとして使います。
実際のカメラの後に並びます。何度でも指定できます。
オプションを付けずにファイル名だけを書いても同じです。</source>
        <translation>Utilise un fichier d’image (PNG, JPEG) ou de vidéo comme caméra,
placé après les vraies caméras. Peut être donné plusieurs fois.
Un nom de fichier seul, sans l’option, fait de même.</translation>
    </message>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。</source>
        <translation>Affichage fluide&#xa0;: chaque image de la caméra est affichée et les
tampons suivent les visages.</translation>
    </message>
    <message>
        <source>鏡像表示: 映像を左右反転して表示し、そのまま撮影します。</source>
        <translation>Affichage miroir&#xa0;: l’image est affichée retournée de gauche à
droite, et photographiée ainsi.</translation>
    </message>
    <message>
        <source>撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。</source>
        <translation>Secondes de compte à rebours avant une photo (0, 3, 5, 10)&#xa0;;
0 prend la photo tout de suite.</translation>
    </message>
    <message>
        <source>オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1</source>
        <translation>la valeur de l’option --countdown est 0, 3, 5 ou 10&#xa0;: %1</translation>
    </message>
    <message>
        <source>全画面表示で始めます。F11 か Esc で戻ります。</source>
        <translation>Démarre en plein écran&#xa0;; F11 ou Échap le quitte.</translation>
    </message>
    <message>
        <source>丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、
多くの当たりが重なった顔にだけスタンプを付けます
(なめらか表示では 2 回続けて見つかった顔に)。</source>
        <translation>Recherche minutieuse des visages&#xa0;: cherche aussi les petits visages
et ne tamponne que ceux qu’un second détecteur confirme ou que de
nombreuses détections forment (en affichage fluide, ceux trouvés par
deux recherches de suite).</translation>
    </message>
    <message>
        <source>検出の重なりが N 個に満たない顔にはスタンプを付けません
(余分なスタンプを減らします。目安は 2)。</source>
        <translation>Ne met pas de tampon sur un visage trouvé par moins de N
détections superposées (moins de tampons parasites&#xa0;; 2 est un
bon début).</translation>
    </message>
    <message>
        <source>表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、
ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。
選んだ言語は次の起動でも使います。</source>
        <translation>La langue de la fenêtre&#xa0;: ja (japonais), en (anglais),
zh_CN (chinois simplifié), ko (coréen), de (allemand),
fr (français), es (espagnol)&#xa0;; elle est gardée au prochain démarrage.</translation>
    </message>
    <message>
        <source>オプション --language の値は %1 のどれかです: %2</source>
        <translation>la valeur de l’option --language est l’une de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>最初の映像が映るとすぐに録画を始めます (キオスク向け)。
録画はプレビューのメニューか Ctrl+Shift+R で止めます。</source>
        <translation>Commence l’enregistrement d’une vidéo dès que la première image
s’affiche (pour une borne)&#xa0;; le menu de l’aperçu ou Ctrl+Shift+R
l’arrête.</translation>
    </message>
    <message>
        <source>音声なしで録画します。マイクは開きません。</source>
        <translation>Enregistre les vidéos sans son&#xa0;; le microphone n’est pas ouvert.</translation>
    </message>
    <message>
        <source>録画の長さの上限の秒数 (1 から 86400、既定は 600)。
上限に達すると録画を終えて保存します。</source>
        <translation>La durée maximale d’une vidéo en secondes (1 à 86400, 600 par
défaut)&#xa0;; une vidéo qui l’atteint est arrêtée et enregistrée.</translation>
    </message>
    <message>
        <source>使い方: pelmora [オプション] [ファイル...]
ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。
写真はピクチャフォルダの中の Pelmora フォルダに保存します。

オプション:
</source>
        <translation>utilisation&#xa0;: pelmora [options] [fichier...]
Un photomaton qui pose des tampons sur les visages de l’image de la webcam.
Les photos sont enregistrées dans le dossier Pelmora du dossier Images.

options&#xa0;:
</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>オプション %1 には値が必要です</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、
縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。</source>
        <translation>Rafale&#xa0;: le déclencheur prend plusieurs photos à la suite (par
défaut quatre, à une seconde d’intervalle) et enregistre aussi une
bande de ces photos, l’une sous l’autre (2 pouces de large, datée).</translation>
    </message>
    <message>
        <source>連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。</source>
        <translation>Le nombre de photos d’une rafale (--burst), de 2 à 6 (4 par défaut).</translation>
    </message>
    <message>
        <source>連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。</source>
        <translation>Secondes entre les photos d’une rafale, de 0,5 à 3
(1 par défaut).</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字。
空の文字 (&quot;&quot;) で日付だけにします。次の起動でも使います。</source>
        <translation>Le texte après la date sur la ligne du bas de la bande d’une
rafale&#xa0;; un texte vide (&quot;&quot;) laisse la date seule. Il est gardé
au prochain démarrage.</translation>
    </message>
    <message>
        <source>撮影のときにプレビューを白く光らせません。</source>
        <translation>Pas d’éclair blanc sur l’aperçu quand une photo est prise.</translation>
    </message>
    <message>
        <source>映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、
negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。</source>
        <translation>L’effet d’image&#xa0;: none (aucun), mono (noir et blanc), sepia (sépia),
negative (négatif), poster (postérisation) ou cool (teinte froide)&#xa0;;
les tampons gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>オプション --effect の値は %1 のどれかです: %2</source>
        <translation>la valeur de l’option --effect est l’une de %1&#xa0;: %2</translation>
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
        <translation>Tampons&#xa0;: les fichiers PNG placés dans ~/.local/share/pelmora/stamps peuvent
être choisis dès le prochain démarrage. Un clic droit sur l’aperçu change ces
réglages&#xa0;; les choix sont mémorisés dans ~/.config/pelmora/pelmora.conf pour le
prochain démarrage.

Environnement&#xa0;:
  PELMORA_MICROPHONE  La source GStreamer du son d’une vidéo, sous forme de
                      description de pipeline (par exemple
                      &quot;pulsesrc device=NOM&quot;), à la place du microphone par
                      défaut du bureau.

Fichiers&#xa0;:
  ~/Pictures/Pelmora              Les photos, les bandes des rafales et les
                                  vidéos (le dossier Pelmora du dossier Images).
  ~/.config/pelmora/pelmora.conf  Les choix mémorisés.
  ~/.local/share/pelmora/stamps   Vos propres tampons.

Touches&#xa0;:
  Space, Enter      Prend une photo (quand le déclencheur ou l’aperçu a le
                    focus).
  Alt+T             Prend une photo.
  Esc               Annule le compte à rebours, termine une rafale, quitte
                    le plein écran.
  [, ]              Le tampon précédent, le tampon suivant.
  Menu, Shift+F10   Ouvre le menu de l’aperçu.
  Ctrl+L            Active ou désactive l’affichage fluide (--live).
  Ctrl+M            Active ou désactive l’affichage miroir (--mirror).
  Ctrl+K            Passe au compte à rebours suivant (--countdown)&#xa0;: aucun,
                    3, 5, 10 secondes.
  F11               Active ou désactive le plein écran (--fullscreen).
  Ctrl+F            Active ou désactive l’ajustement à la fenêtre.
  Ctrl+D            Active ou désactive la recherche minutieuse des visages
                    (--careful).
  Ctrl+Shift+R      Démarre et arrête une vidéo (--record).
  Ctrl+B            Active ou désactive la rafale (--burst).
  F1                Ouvre le guide d’utilisation.
</translation>
    </message>
</context>
<context>
    <name>FormatWords</name>
    <message>
        <source>不明な形式</source>
        <translation>Format inconnu</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3、毎秒 %4 コマ</source>
        <translation>%1 %2 × %3, %4 images/s</translation>
    </message>
</context>
<context>
    <name>ImagingText</name>
    <message>
        <source>%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません</source>
        <translation>Pas assez de mémoire pour chercher des visages dans une image de caméra de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>10000</source>
        <comment>pixels in the unit of %5 in the picture limit&apos;s message</comment>
        <translation>1000000</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています</source>
        <translation>%1 x %2 pixels, c’est plus qu’une image ne peut en avoir (%3 x %4 pixels, %5 mégapixels)</translation>
    </message>
    <message>
        <source>写真を JPEG に変換できません: %1</source>
        <translation>Impossible de convertir la photo en JPEG&#xa0;: %1</translation>
    </message>
    <message>
        <source>写真「%1」を保存できません: %2</source>
        <translation>Impossible d’enregistrer la photo «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>%1 以降のミリ秒の名前がすべて使われています</source>
        <translation>Tous les noms à la milliseconde à partir de %1 sont pris</translation>
    </message>
    <message>
        <source>録画に名前を付けられません。「%1」のまま残します: %2</source>
        <translation>La vidéo ne peut pas recevoir son nom et reste sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>スタンプ「%1」を読み込めません: %2</source>
        <translation>Impossible de lire le tampon «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています</source>
        <translation>%1 x %2 pixels, c’est plus qu’un tampon ne peut en avoir (%3 x %3 pixels)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB を超えるメモリが要ります</source>
        <translation>%1 x %2 pixels dans un JPEG progressif&#xa0;: sa lecture prendrait plus de %3 Mo de mémoire</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>空のファイルです（0 バイト）</source>
        <translation>Le fichier est vide (0 octet)</translation>
    </message>
    <message>
        <source>写真として読み込めません（JPEG ではないか、壊れています）</source>
        <translation>Impossible de la lire comme photo (ce n’est pas un JPEG, ou elle est abîmée)</translation>
    </message>
    <message>
        <source>途中で切れています（最後まで書かれていない写真です）</source>
        <translation>Elle est tronquée (la photo n’a pas été écrite jusqu’au bout)</translation>
    </message>
    <message>
        <source>%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません</source>
        <translation>%1 x %2 pixels&#xa0;: non affichée, car sa miniature prendrait plus de %3 Mo de mémoire</translation>
    </message>
    <message>
        <source>PNG ファイルではありません</source>
        <translation>Ce n’est pas un fichier PNG</translation>
    </message>
    <message>
        <source>PNG のヘッダーが途中で切れているか壊れています</source>
        <translation>L’en-tête PNG est tronqué ou abîmé</translation>
    </message>
    <message>
        <source>PNG の画像データが途中で切れているか壊れています</source>
        <translation>Les données d’image PNG sont tronquées ou abîmées</translation>
    </message>
    <message>
        <source>システムのエラーです</source>
        <translation>Une erreur système</translation>
    </message>
</context>
<context>
    <name>StampName</name>
    <message>
        <source>ねこみみ</source>
        <translation>Oreilles de chat</translation>
    </message>
    <message>
        <source>はなかんむり</source>
        <translation>Couronne de fleurs</translation>
    </message>
    <message>
        <source>はーと</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>ほし</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>ティアラ</source>
        <translation>Diadème</translation>
    </message>
</context>
<context>
    <name>TF_Pelmora</name>
    <message>
        <source>WebCamの選択：</source>
        <translation>Webcam&#xa0;:</translation>
    </message>
    <message>
        <source>メディアタイプの選択（幅、高さ等）：</source>
        <translation>Type de média (largeur, hauteur…)&#xa0;:</translation>
    </message>
    <message>
        <source>スタンプ</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>スタンプなし</source>
        <translation>Aucun tampon</translation>
    </message>
    <message>
        <source>撮影(&amp;T)</source>
        <translation>&amp;Déclencher</translation>
    </message>
    <message>
        <source>保存先|フォルダ</source>
        <translation>Dossier|des photos</translation>
    </message>
    <message>
        <source>保存先フォルダを開く</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>保存先フォルダ：</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>カメラが見つかりません。

ウェブカメラをパソコンにつないでください。

画像や動画のファイルをカメラの代わりに使うこともできます。
次のように起動してください:
pelmora --camera-file ファイル名</source>
        <translation>Aucune caméra trouvée.

Veuillez brancher une webcam sur l’ordinateur.

Un fichier d’image ou de vidéo peut remplacer une caméra.
Lancez le programme ainsi&#xa0;:
pelmora --camera-file FICHIER</translation>
    </message>
    <message>
        <source>クリックすると最後の写真を開きます</source>
        <translation>Cliquez pour ouvrir la dernière photo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>なめらか表示</source>
        <translation>Affichage fluide</translation>
    </message>
    <message>
        <source>鏡像表示</source>
        <translation>Affichage miroir</translation>
    </message>
    <message>
        <source>カウントダウン</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>次のカウントダウン</source>
        <translation>Compte à rebours suivant</translation>
    </message>
    <message>
        <source>連写</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>丁寧な顔探し</source>
        <translation>Recherche minutieuse des visages</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>音声なし</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>モノクロ</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>セピア</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>ネガ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>寒色</source>
        <translation>Teinte froide</translation>
    </message>
    <message>
        <source>連写の枚数</source>
        <translation>Photos par rafale</translation>
    </message>
    <message>
        <source>%1 枚</source>
        <translation>%1 photos</translation>
    </message>
    <message>
        <source>連写の間隔</source>
        <translation>Intervalle de la rafale</translation>
    </message>
    <message>
        <source>ストリップの文字...</source>
        <translation>Légende de la bande...</translation>
    </message>
    <message>
        <source>ストリップの文字</source>
        <translation>Légende de la bande</translation>
    </message>
    <message>
        <source>連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):</source>
        <translation>Le texte après la date sur la ligne du bas de la bande d’une rafale (vide&#xa0;: la date seule)&#xa0;:</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Éclair</translation>
    </message>
</context>
<context>
    <name>TRecentPhotosView</name>
    <message>
        <source>開く</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>フォルダに表示</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>ゴミ箱に移動</source>
        <translation>Mettre à la corbeille</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりません。</source>
        <translation>Impossible d’ouvrir le dossier des photos «&#xa0;%1&#xa0;»&#xa0;: aucun gestionnaire de fichiers pour afficher les dossiers n’a été trouvé.</translation>
    </message>
    <message>
        <source>スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。</source>
        <translation>Le style «&#xa0;Aqua Light Slate&#xa0;» est introuvable&#xa0;; l’apparence standard est utilisée.</translation>
    </message>
    <message>
        <source>写真「%1」を開けません。写真を表示するアプリが見つかりません。</source>
        <translation>Impossible d’ouvrir la photo «&#xa0;%1&#xa0;»&#xa0;: aucune application pour afficher les photos n’a été trouvée.</translation>
    </message>
    <message>
        <source>%1: オン</source>
        <translation>%1&#xa0;: activé</translation>
    </message>
    <message>
        <source>%1: オフ</source>
        <translation>%1&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>カウントダウン: なし</source>
        <translation>Compte à rebours&#xa0;: aucun</translation>
    </message>
    <message>
        <source>カウントダウン: %1 秒</source>
        <translation>Compte à rebours&#xa0;: %1 secondes</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>japonais</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>中国語（簡体字）</source>
        <translation>chinois simplifié</translation>
    </message>
    <message>
        <source>韓国語</source>
        <translation>coréen</translation>
    </message>
    <message>
        <source>ドイツ語</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>フランス語</source>
        <translation>français</translation>
    </message>
    <message>
        <source>スペイン語</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>撮影: Space&#x3000;戻る: Esc</source>
        <translation>Photo&#xa0;: Espace   Retour&#xa0;: Échap</translation>
    </message>
    <message>
        <source>pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。デスクトップから起動するか、DISPLAY を設定してください。</source>
        <translation>pelmora&#xa0;: impossible d’ouvrir la fenêtre&#xa0;: aucun écran n’a été trouvé. Lancez Pelmora depuis le bureau, ou définissez DISPLAY.</translation>
    </message>
    <message>
        <source>言語: %1</source>
        <translation>Langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動しました。</source>
        <translation>«&#xa0;%1&#xa0;» a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>元に戻す (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません: %2</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: le dossier de la corbeille «&#xa0;%2&#xa0;» ne peut pas être créé.</translation>
    </message>
    <message>
        <source>「%1」を元に戻しました。</source>
        <translation>«&#xa0;%1&#xa0;» a été remis en place.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。</source>
        <translation>Impossible de remettre «&#xa0;%1&#xa0;» en place&#xa0;: un fichier de ce nom s’y trouve maintenant. Il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません。ゴミ箱にもうありません。</source>
        <translation>Impossible de remettre «&#xa0;%1&#xa0;» en place&#xa0;: il n’est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>「%1」を元に戻せません: %2</source>
        <translation>Impossible de remettre «&#xa0;%1&#xa0;» en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>「%1」をコピーしました。</source>
        <translation>«&#xa0;%1&#xa0;» a été copié.</translation>
    </message>
    <message>
        <source>「%1」はもうありません。</source>
        <translation>«&#xa0;%1&#xa0;» n’existe plus.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません。</source>
        <translation>Impossible de lire une image de la vidéo.</translation>
    </message>
    <message>
        <source>録画の画面を読み込めません: %1</source>
        <translation>Impossible de lire une image de la vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。</source>
        <translation>Le guide d’utilisation «&#xa0;%1&#xa0;» est introuvable. Veuillez réinstaller Pelmora.</translation>
    </message>
    <message>
        <source>使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。</source>
        <translation>Impossible d’ouvrir le guide d’utilisation «&#xa0;%1&#xa0;»&#xa0;: aucun navigateur pour afficher la page n’a été trouvé.</translation>
    </message>
    <message>
        <source>カメラの切り替え</source>
        <translation>Changer de caméra</translation>
    </message>
    <message>
        <source>録画中です。カメラを切り替えると録画が終わります。切り替えますか？</source>
        <translation>Une vidéo est en cours d’enregistrement. Changer de caméra l’arrête. Changer de caméra&#xa0;?</translation>
    </message>
</context>
</TS>
