<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 indice</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 indices</translation>
    </message>
    <message>
        <source>You&apos;ve found all the words!</source>
        <translation>Vous avez trouvé tous les mots !</translation>
    </message>
    <message>
        <source>A word starts at row %1, column %2</source>
        <translation>Un mot commence à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>No %1 on the lines of the mark</source>
        <translation>Aucun %1 sur les lignes de la marque</translation>
    </message>
    <message>
        <source> (on)</source>
        <translation> (activé)</translation>
    </message>
    <message>
        <source> (off)</source>
        <translation> (désactivé)</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Il a fallu %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: lexomir [OPTION]
Word-search puzzles played by keyboard and ear, printed or embossed in braille.

  --speech=auto|on|off  the game&apos;s own speech for this run: only while no screen
                        reader runs (auto, the default), always (on) or never (off)
  --lang=LANGUAGE       the language of the game&apos;s texts for this run (de, el, es,
                        fr, ru; en for English), in place of LANGUAGE or the desktop&apos;s
  --help                print this help and exit
  --version             print the version and exit

On the main menu, Up and Down choose and Enter opens; Escape goes back or leaves.
F12 switches the game&apos;s own speech off and on, in every window. On a puzzle, Alt+P
opens the Puzzle menu, which names every command and its key. The manual page
(man 6 lexomir) lists every key.

Settings: %1
</source>
        <translation>Usage : lexomir [OPTION]
Des grilles de mots mêlés jouées au clavier et à l&apos;oreille, imprimées ou embossées
en braille.

  --speech=auto|on|off  la voix du jeu pour cette partie : seulement quand aucun
                        lecteur d&apos;écran ne fonctionne (auto, par défaut), toujours (on)
                        ou jamais (off)
  --lang=LANGUE         la langue des textes du jeu pour cette partie (de, el, es,
                        fr, ru ; en pour l&apos;anglais), à la place de LANGUAGE ou de celle
                        du bureau
  --help                afficher cette aide et quitter
  --version             afficher la version et quitter

Dans le menu principal, Haut et Bas choisissent et Entrée ouvre ; Échap revient en
arrière ou quitte. F12 coupe et rétablit la voix du jeu, dans toutes les fenêtres.
Sur une grille, Alt+P ouvre le menu de la grille, qui nomme chaque commande et sa
touche. La page de manuel (man 6 lexomir) donne toutes les touches.

Réglages : %1
</translation>
    </message>
    <message>
        <source>Lexomir %1
Copyright 2026 The Lexomir developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lexomir %1
Copyright 2026 Les développeurs de Lexomir
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>The option %1 takes a language code, as in --lang=de.</source>
        <translation>L&apos;option %1 attend un code de langue, comme dans --lang=de.</translation>
    </message>
    <message>
        <source>Unknown option %1. lexomir --help lists the options.</source>
        <translation>Option inconnue %1. lexomir --help donne la liste des options.</translation>
    </message>
    <message>
        <source>lexomir takes no file or word, only options: %1. lexomir --help lists them.</source>
        <translation>lexomir n&apos;accepte ni fichier ni mot, seulement des options : %1. lexomir --help en donne la liste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Speech on</source>
        <translation>Parole activée</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Parole désactivée</translation>
    </message>
    <message>
        <source>%1, but it could not be remembered: %2.</source>
        <translation>%1, mais ce choix n&apos;a pas pu être enregistré : %2.</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>un tube, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a link that leads to no file</source>
        <translation>un lien qui ne mène à aucun fichier</translation>
    </message>
    <message numerus="yes">
        <source>a name longer than its folder allows (%n bytes)</source>
        <translation>
            <numerusform>un nom plus long que ne le permet son dossier (%n octet)</numerusform>
            <numerusform>un nom plus long que ne le permet son dossier (%n octets)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Latin</source>
        <translation>latin</translation>
    </message>
    <message>
        <source>uncontracted UEB</source>
        <translation>UEB intégral</translation>
    </message>
    <message>
        <source>Spanish braille</source>
        <translation>braille espagnol</translation>
    </message>
    <message>
        <source>French braille</source>
        <translation>braille français</translation>
    </message>
    <message>
        <source>German braille</source>
        <translation>braille allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <source>Greek braille</source>
        <translation>braille grec</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cyrillique</translation>
    </message>
    <message>
        <source>Russian braille</source>
        <translation>braille russe</translation>
    </message>
    <message>
        <source>Ukrainian braille</source>
        <translation>braille ukrainien</translation>
    </message>
    <message>
        <source>Belarusian braille</source>
        <translation>braille biélorusse</translation>
    </message>
    <message>
        <source>Bulgarian braille</source>
        <translation>braille bulgare</translation>
    </message>
    <message>
        <source>Serbian braille</source>
        <translation>braille serbe</translation>
    </message>
    <message>
        <source>Kazakh braille</source>
        <translation>braille kazakh</translation>
    </message>
    <message>
        <source>Mongolian braille</source>
        <translation>braille mongol</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hébreu</translation>
    </message>
    <message>
        <source>Hebrew braille</source>
        <translation>braille hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>Arabic braille</source>
        <translation>braille arabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>arménien</translation>
    </message>
    <message>
        <source>Armenian braille</source>
        <translation>braille arménien</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>géorgien</translation>
    </message>
    <message>
        <source>Georgian braille</source>
        <translation>braille géorgien</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>devanagari</translation>
    </message>
    <message>
        <source>Hindi braille</source>
        <translation>braille hindi</translation>
    </message>
    <message>
        <source>Han</source>
        <translation>sinogrammes</translation>
    </message>
    <message>
        <source>Chinese braille</source>
        <translation>braille chinois</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>hangeul</translation>
    </message>
    <message>
        <source>Korean braille</source>
        <translation>braille coréen</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>thaï</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>katakana</translation>
    </message>
</context>
<context>
    <name>SpeechChoice</name>
    <message>
        <source>The option %1 takes auto, on or off, as in --speech=off.</source>
        <translation>L&apos;option %1 attend auto, on ou off, comme dans --speech=off.</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>it is marked as UTF-32 but is not all UTF-32</source>
        <translation>elle est marquée comme UTF-32 mais n&apos;est pas entièrement en UTF-32</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 but is not all UTF-16</source>
        <translation>elle est marquée comme UTF-16 mais n&apos;est pas entièrement en UTF-16</translation>
    </message>
    <message>
        <source>it holds bytes that are not text (a NUL byte, say), so it is not written in an encoding the game knows</source>
        <translation>elle contient des octets qui ne sont pas du texte (un octet NUL, par exemple) : elle n&apos;est donc pas écrite dans un codage que le jeu connaît</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Brief Fin&amp;ds</source>
        <translation>Tro&amp;uvailles brèves</translation>
    </message>
    <message>
        <source>Brief M&amp;oves</source>
        <translation>Dépl&amp;acements brefs</translation>
    </message>
    <message>
        <source>&amp;Jumps Along the Mark</source>
        <translation>Sauts le long de la mar&amp;que</translation>
    </message>
    <message>
        <source>Stop the &amp;Clock at the Last Word</source>
        <translation>Arrêter l&apos;horl&amp;oge au dernier mot</translation>
    </message>
    <message>
        <source>No sound output: letters are spoken.</source>
        <translation>Aucune sortie son : les lettres sont dites à voix haute.</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Rows %1 to %2</source>
        <translation>Lignes %1 à %2</translation>
    </message>
    <message>
        <source>Puzzle continued: rows %1 to %2</source>
        <translation>Suite de la grille : lignes %1 à %2</translation>
    </message>
    <message>
        <source>Braille Files (*.brf)|*.brf</source>
        <comment>the part after | is the pattern</comment>
        <translation>Fichiers braille (*.brf)|*.brf</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Puzzle Solution</source>
        <translation>Solution de la grille</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a word&apos;s place, then its direction</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Code: %1.</source>
        <translation>Code : %1.</translation>
    </message>
    <message>
        <source>%1 letters in %2</source>
        <translation>lettres (%1) en %2</translation>
    </message>
    <message>
        <source>Capitals are not marked.</source>
        <translation>Les majuscules ne sont pas signalées.</translation>
    </message>
    <message>
        <source>A full cell is a letter with no braille sign.</source>
        <translation>Une cellule pleine est une lettre sans signe braille.</translation>
    </message>
    <message>
        <source>Words are hidden: one x for each letter.</source>
        <translation>Les mots sont masqués : un x par lettre.</translation>
    </message>
    <message>
        <source>Grid letters are spaced.</source>
        <translation>Les lettres de la grille sont espacées.</translation>
    </message>
    <message>
        <source>Grid letters stand side by side.</source>
        <translation>Les lettres de la grille sont accolées.</translation>
    </message>
    <message>
        <source>Each grid row starts with its number.</source>
        <translation>Chaque ligne de la grille commence par son numéro.</translation>
    </message>
    <message>
        <source>Grid rows are not numbered.</source>
        <translation>Les lignes de la grille ne sont pas numérotées.</translation>
    </message>
    <message>
        <source>Each further grid page names its rows.</source>
        <translation>Chaque page suivante de la grille indique ses lignes.</translation>
    </message>
    <message>
        <source>The grid goes on over several pages.</source>
        <translation>La grille continue sur plusieurs pages.</translation>
    </message>
    <message>
        <source>A letter of several cells widens its column.</source>
        <translation>Une lettre de plusieurs cellules élargit sa colonne.</translation>
    </message>
    <message>
        <source>Digits keep their number sign.</source>
        <translation>Les chiffres gardent leur signe numérique.</translation>
    </message>
    <message>
        <source>A mark in the grid is its own sign.</source>
        <translation>Un signe de ponctuation de la grille s&apos;écrit avec son propre signe.</translation>
    </message>
    <message>
        <source>Dots 45 before a letter mark its dialytika.</source>
        <translation>Les points 45 devant une lettre marquent son tréma.</translation>
    </message>
    <message>
        <source>A final letter shares its plain letter&apos;s cell; only words hold final letters.</source>
        <translation>Une lettre finale partage la cellule de sa lettre ordinaire ; seuls les mots contiennent des lettres finales.</translation>
    </message>
    <message>
        <source>A divided word ends its line with dot 5.</source>
        <translation>Un mot coupé termine sa ligne par le point 5.</translation>
    </message>
    <message>
        <source>Store word list in separate file? Choose yes to store word list in a different file, or no to store the word list along with the puzzle in the same file.</source>
        <translation>Enregistrer la liste de mots dans un fichier séparé ? Choisissez Oui pour enregistrer la liste de mots dans un autre fichier, ou Non pour l&apos;enregistrer avec la grille dans le même fichier.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to print a solution page as well? The solution page specifies where in the puzzle the words can be found.</source>
        <translation>Voulez-vous aussi imprimer une page de solution ? La page de solution indique où se trouvent les mots dans la grille.</translation>
    </message>
    <message>
        <source>Solution?</source>
        <translation>Solution ?</translation>
    </message>
    <message>
        <source>Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different printer, or choose a smaller font size.</source>
        <translation>Erreur. La grille ne tient pas sur la page. Veuillez réduire la grille, utiliser une autre imprimante ou choisir une taille de police plus petite.</translation>
    </message>
    <message>
        <source>The puzzle cannot be put into braille: no braille table here writes the letters %1. Please choose a word list in another script.</source>
        <translation>La grille ne peut pas être mise en braille : aucune table braille de cet ordinateur n&apos;écrit les lettres %1. Veuillez choisir une liste de mots dans une autre écriture.</translation>
    </message>
    <message>
        <source>How many lines on your braille page? If you are unsure, try the default by pressing enter</source>
        <translation>Combien de lignes sur votre page braille ? En cas de doute, essayez la valeur par défaut en appuyant sur Entrée</translation>
    </message>
    <message>
        <source>Lines Per Page</source>
        <translation>Lignes par page</translation>
    </message>
    <message>
        <source>What is your braille line length? If you are unsure, try the default by pressing enter</source>
        <translation>Quelle est la longueur de votre ligne braille ? En cas de doute, essayez la valeur par défaut en appuyant sur Entrée</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longueur de ligne</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1. Please choose a different file name or folder and try again.</source>
        <translation>Erreur. La grille n&apos;a pas pu être enregistrée dans %1. Veuillez choisir un autre nom de fichier ou un autre dossier et réessayer.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please choose a different file name or folder and try again.</source>
        <translation>Erreur. La grille n&apos;a pas pu être enregistrée dans %1 : c&apos;est %2, qui a été laissé tel quel. Veuillez choisir un autre nom de fichier ou un autre dossier et réessayer.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed. Please check the printer and try again.</source>
        <translation>Erreur. La grille n&apos;a pas pu être imprimée. Veuillez vérifier l&apos;imprimante et réessayer.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed to the file %1, which was left as it was. Please choose a different file name or folder and try again.</source>
        <translation>Erreur. La grille n&apos;a pas pu être imprimée dans le fichier %1, qui a été laissé tel quel. Veuillez choisir un autre nom de fichier ou un autre dossier et réessayer.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Imprimée dans le fichier %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Imprimée sur %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimée</translation>
    </message>
    <message>
        <source>Braille sent to the braille queue</source>
        <translation>Braille envoyé à la file d&apos;impression braille</translation>
    </message>
    <message>
        <source>Braille sent to %1</source>
        <translation>Braille envoyé à %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Enregistré : %1 dans %2</translation>
    </message>
    <message>
        <source>%1: %2, the default.</source>
        <translation>%1 : %2, la valeur par défaut.</translation>
    </message>
    <message>
        <source>Lines per page</source>
        <translation>Lignes par page</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of lines.</source>
        <translation> « %1 » n&apos;est pas un nombre de lignes.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>Longueur de ligne</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of cells.</source>
        <translation> « %1 » n&apos;est pas un nombre de cellules.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n cellule</numerusform>
            <numerusform>%n cellules</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle cannot be printed: no font on this computer draws the letters %1. Please install a font that has them and try again.</source>
        <translation>La grille ne peut pas être imprimée : aucune police de cet ordinateur ne dessine les lettres %1. Veuillez installer une police qui les contient et réessayer.</translation>
    </message>
    <message>
        <source>Braille file saved: %1</source>
        <translation>Fichier braille enregistré : %1</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <comment>the part after | is the pattern</comment>
        <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>***Lexomir Word List:</source>
        <translation>***Liste de mots Lexomir :</translation>
    </message>
    <message>
        <source>***Lexomir Puzzle:</source>
        <translation>***Grille Lexomir :</translation>
    </message>
    <message>
        <source>is at row %1, col %2</source>
        <comment>after a word of the solution</comment>
        <translation>est à la ligne %1, colonne %2</translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %n cells holds fewer than %1 columns of these letters. Please choose a longer braille line.</source>
        <translation>
            <numerusform>La grille est trop large pour votre page braille : une ligne de %n cellule contient moins de %1 colonnes de ces lettres. Veuillez choisir une ligne braille plus longue.</numerusform>
            <numerusform>La grille est trop large pour votre page braille : une ligne de %n cellules contient moins de %1 colonnes de ces lettres. Veuillez choisir une ligne braille plus longue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %1 cells holds at most %n columns of these letters. Please create a puzzle of %n columns or fewer and try again.</source>
        <translation>
            <numerusform>La grille est trop large pour votre page braille : une ligne de %1 cellules contient au plus %n colonne de ces lettres. Veuillez créer une grille de %n colonne au plus et réessayer.</numerusform>
            <numerusform>La grille est trop large pour votre page braille : une ligne de %1 cellules contient au plus %n colonnes de ces lettres. Veuillez créer une grille de %n colonnes au plus et réessayer.</numerusform>
        </translation>
    </message>
</context>
</TS>
