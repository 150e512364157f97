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
    <message>
        <source>%1. %2 of %3 words found</source>
        <translation>%1. %2 mots trouvés sur %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>1 mot restant</translation>
    </message>
    <message numerus="yes">
        <source>%n words left</source>
        <translation>
            <numerusform>%n mot restant</numerusform>
            <numerusform>%n mots restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a row and a column, for example 4, 10.</source>
        <translation>Tapez une ligne et une colonne, par exemple 4, 10.</translation>
    </message>
    <message>
        <source>Row must be 1 to %1.</source>
        <translation>La ligne doit être comprise entre 1 et %1.</translation>
    </message>
    <message>
        <source>Column must be 1 to %1.</source>
        <translation>La colonne doit être comprise entre 1 et %1.</translation>
    </message>
    <message>
        <source>Letters at their normal size</source>
        <translation>Lettres à leur taille normale</translation>
    </message>
    <message>
        <source>Letters at their largest</source>
        <translation>Lettres à leur taille maximale</translation>
    </message>
    <message>
        <source>Letters %1%, their largest</source>
        <translation>Lettres à %1 %, leur taille maximale</translation>
    </message>
    <message>
        <source>Letters %1%</source>
        <translation>Lettres à %1 %</translation>
    </message>
    <message>
        <source>, found</source>
        <translation>, trouvée</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marquée</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1 found, %2 left</source>
        <translation>%1 trouvé, %2 restants</translation>
    </message>
    <message>
        <source>All %1 words found in %2</source>
        <translation>Les %1 mots trouvés en %2</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source> marked</source>
        <translation> marquée</translation>
    </message>
    <message>
        <source> found</source>
        <translation> trouvée</translation>
    </message>
    <message>
        <source>No %1 in this puzzle</source>
        <translation>Aucun %1 dans cette grille</translation>
    </message>
    <message>
        <source>You didn&apos;t select any letters. Move to the first letter in the word you have found, and press spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified if you have correctly found a word, at which point it will be removed from the list of words that you must find. If you did not correctly find a word, a buzzer will notify you and you may continue searching through the puzzle and marking a new word.</source>
        <translation>Vous n&apos;avez sélectionné aucune lettre. Placez-vous sur la première lettre du mot que vous avez trouvé et appuyez sur la barre d&apos;espace. Placez-vous ensuite sur la dernière lettre du mot et appuyez à nouveau sur la barre d&apos;espace. Vous serez averti si vous avez trouvé un mot correctement ; il sera alors retiré de la liste des mots à trouver. Si vous n&apos;avez pas trouvé de mot correct, un signal sonore vous en avertira et vous pourrez continuer à chercher dans la grille et marquer un nouveau mot.</translation>
    </message>
    <message>
        <source>You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.</source>
        <translation>Vous n&apos;avez pas sélectionné un mot valide. Seules les sélections verticales, horizontales ou diagonales sont autorisées.</translation>
    </message>
    <message>
        <source>You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!</source>
        <translation>Vous avez trouvé tous les mots ! Bravo ! Appuyez sur Échap pour quitter cette grille, ou utilisez l&apos;une des options du menu Grille pour enregistrer, imprimer ou transcrire en braille cette grille. Merci d&apos;avoir joué !</translation>
    </message>
    <message>
        <source>Correct! You found the word %1!</source>
        <translation>Bravo ! Vous avez trouvé le mot %1 !</translation>
    </message>
    <message>
        <source>No word found there.</source>
        <translation>Aucun mot trouvé à cet endroit.</translation>
    </message>
    <message>
        <source>You have as much time as necessary to complete this puzzle.</source>
        <translation>Vous avez tout le temps nécessaire pour terminer cette grille.</translation>
    </message>
    <message>
        <source>You&apos;ve spent more than your allowed time on this puzzle.</source>
        <translation>Vous avez dépassé le temps accordé pour cette grille.</translation>
    </message>
    <message numerus="yes">
        <source>You only have %n seconds remaining!</source>
        <translation>
            <numerusform>Il ne vous reste que %n seconde !</numerusform>
            <numerusform>Il ne vous reste que %n secondes !</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 minutes, %2 seconds remaining.</source>
        <translation>Temps restant : %1 min %2 s.</translation>
    </message>
    <message>
        <source>1 letter, %1</source>
        <translation>1 lettre, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters, %1</source>
        <translation>
            <numerusform>%n lettre, %1</numerusform>
            <numerusform>%n lettres, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvée</translation>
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
    <name>GameFolder</name>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>il n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>There was an error starting the program: the folder for your word lists and sounds, %1, cannot be used (%2). The program will now exit.</source>
        <translation>Une erreur s&apos;est produite au démarrage du programme : le dossier de vos listes de mots et de vos sons, %1, ne peut pas être utilisé (%2). Le programme va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>These stock files could not be copied into your folder for word lists and sounds, %1: %2.</source>
        <translation>Ces fichiers fournis n&apos;ont pas pu être copiés dans votre dossier de listes de mots et de sons, %1 : %2.</translation>
    </message>
</context>
<context>
    <name>GameVoice</name>
    <message>
        <source>button</source>
        <translation>bouton</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>case à cocher</translation>
    </message>
    <message>
        <source>radio button</source>
        <translation>bouton radio</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>zone de saisie</translation>
    </message>
    <message>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>combo box</source>
        <translation>liste déroulante</translation>
    </message>
    <message>
        <source>spin box</source>
        <translation>zone de sélection numérique</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>onglet</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>curseur</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %1 sur %2</translation>
    </message>
    <message>
        <source>Speech on</source>
        <translation>Parole activée</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Parole désactivée</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>the folder %1 may not be written to</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a settings file may have</source>
        <translation>%1 dépasse les %2 octets qu&apos;un fichier de réglages peut avoir</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Veuillez taper un nom pour le fichier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose an existing folder.</source>
        <translation>Le dossier %1 n&apos;existe pas. Veuillez choisir un dossier existant.</translation>
    </message>
    <message>
        <source>The name %1 is too long for the file system. Please choose a shorter name.</source>
        <translation>Le nom %1 est trop long pour le système de fichiers. Veuillez choisir un nom plus court.</translation>
    </message>
    <message>
        <source>The name %1 has a character the file system does not allow. Please choose another name.</source>
        <translation>Le nom %1 contient un caractère que le système de fichiers n&apos;autorise pas. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Saving in the folder %1.</source>
        <translation>Enregistrement dans le dossier %1.</translation>
    </message>
    <message>
        <source>Now in the folder %1.</source>
        <translation>Vous êtes dans le dossier %1.</translation>
    </message>
    <message>
        <source>%1: the puzzle is written to the PDF file %2.</source>
        <translation>%1 : la grille est écrite dans le fichier PDF %2.</translation>
    </message>
    <message>
        <source>%1, a braille queue: the puzzle is sent to it as braille.</source>
        <translation>%1, une file d&apos;impression braille : la grille y est envoyée en braille.</translation>
    </message>
    <message>
        <source>%1, a printer: the braille pages are printed on it as text.</source>
        <translation>%1, une imprimante : les pages braille y sont imprimées comme du texte.</translation>
    </message>
    <message>
        <source>%1, a printer: the puzzle is printed on it.</source>
        <translation>%1, une imprimante : la grille y est imprimée.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>%1 is a folder. Please choose a different file name.</source>
        <translation>%1 est un dossier. Veuillez choisir un autre nom de fichier.</translation>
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
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Chercher dans :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir au dossier précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Aller au dossier suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Aller au dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Passer à l&apos;affichage en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Affichage détaillé</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Passer à l&apos;affichage détaillé</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Panneau latéral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des signets</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Type de fichier :</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Écrire un fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Pages à imprimer</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Pages de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indiquez des pages ou des plages de pages séparées par des virgules. Une plage s&apos;indique par deux nombres séparés par un trait d&apos;union. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Sélection de pages :</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure sur le bord long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure sur le bord court</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichier de sortie :</translation>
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
    <name>TellingDialogs</name>
    <message>
        <source>OK button</source>
        <translation>bouton OK</translation>
    </message>
    <message>
        <source>No button</source>
        <translation>bouton Non</translation>
    </message>
    <message>
        <source>Yes button</source>
        <translation>bouton Oui</translation>
    </message>
    <message>
        <source>edit, %1</source>
        <translation>zone de saisie, %1</translation>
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
    <name>frmChoose</name>
    <message>
        <source>Lexomir - Select Option</source>
        <translation>Lexomir - Choisir une option</translation>
    </message>
    <message>
        <source>Select Option</source>
        <translation>Choisir une option</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>There was an error starting the program, please try again. The program will now exit.</source>
        <translation>Une erreur s&apos;est produite au démarrage du programme, veuillez réessayer. Le programme va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Play a Puzzle</source>
        <translation>Jouer une grille</translation>
    </message>
    <message>
        <source>Create Word List</source>
        <translation>Créer une liste de mots</translation>
    </message>
    <message>
        <source>Edit Existing Word List</source>
        <translation>Modifier une liste de mots existante</translation>
    </message>
    <message>
        <source>Count Word Lists</source>
        <translation>Compter les listes de mots</translation>
    </message>
    <message numerus="yes">
        <source>You have a total of %n word lists.</source>
        <translation>
            <numerusform>Vous avez au total %n liste de mots.</numerusform>
            <numerusform>Vous avez au total %n listes de mots.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Lexomir - Enter Words</source>
        <translation>Lexomir - Saisie des mots</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>La liste de mots n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>This word list can be played but not edited: %1. It was left as it is.</source>
        <translation>Cette liste de mots peut être jouée mais pas modifiée : %1. Elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>Editing the list %1</source>
        <translation>Modification de la liste %1</translation>
    </message>
    <message>
        <source>You have entered the maximum number of words</source>
        <translation>Vous avez saisi le nombre maximal de mots</translation>
    </message>
    <message>
        <source>You did not enter a word. Please enter a word into the edit box, then choose Add.</source>
        <translation>Vous n&apos;avez saisi aucun mot. Veuillez saisir un mot dans la zone de saisie, puis choisir Ajouter.</translation>
    </message>
    <message>
        <source>This word is too long. Please enter a shorter word</source>
        <translation>Ce mot est trop long. Veuillez saisir un mot plus court</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>Your word list is empty. There is nothing to remove.</source>
        <translation>Votre liste de mots est vide. Il n&apos;y a rien à retirer.</translation>
    </message>
    <message>
        <source>%1 removed, the list is empty</source>
        <translation>%1 retiré, la liste est vide</translation>
    </message>
    <message>
        <source>%1 removed, %2 selected</source>
        <translation>%1 retiré, %2 sélectionné</translation>
    </message>
    <message>
        <source>You have not entered any words into the word list. Please type some words into the edit box, and then choose save</source>
        <translation>Vous n&apos;avez saisi aucun mot dans la liste de mots. Veuillez taper quelques mots dans la zone de saisie, puis choisir Enregistrer</translation>
    </message>
    <message>
        <source>Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Veuillez saisir un nom pour cette liste de mots, composé uniquement de lettres, de chiffres et d&apos;espaces</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invalid word list name! Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Nom de liste de mots non valide ! Veuillez saisir un nom pour cette liste de mots, composé uniquement de lettres, de chiffres et d&apos;espaces</translation>
    </message>
    <message>
        <source>Your word list could not be saved: it would be larger than the %1 bytes a word list may have, and could then not be read.</source>
        <translation>Votre liste de mots n&apos;a pas pu être enregistrée : elle dépasserait les %1 octets qu&apos;une liste de mots peut avoir et ne pourrait alors pas être lue.</translation>
    </message>
    <message>
        <source>Your word list could not be saved.</source>
        <translation>Votre liste de mots n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Your word list could not be saved: %1 is %2.</source>
        <translation>Votre liste de mots n&apos;a pas pu être enregistrée : %1 est %2.</translation>
    </message>
    <message>
        <source>Your word list has been saved</source>
        <translation>Votre liste de mots a été enregistrée</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>The puzzle you have chosen is too big for these credentials. Please modify the settings on this screen, and try again</source>
        <translation>La grille choisie est trop grande pour ces réglages. Veuillez modifier les réglages de cet écran et réessayer</translation>
    </message>
    <message>
        <source>The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.</source>
        <translation>Cette fois, tous les mots n&apos;ont pas pu être placés dans la grille. Un nouvel essai, ou une grille plus grande, peut réussir.</translation>
    </message>
    <message>
        <source>You must select at least one method of placing words, from horizontal, vertical, or diagonal</source>
        <translation>Vous devez choisir au moins une façon de placer les mots : horizontale, verticale ou diagonale</translation>
    </message>
    <message>
        <source>The word list could not be read.</source>
        <translation>La liste de mots n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Only the first 50 words of this list are used.</source>
        <translation>Seuls les 50 premiers mots de cette liste sont utilisés.</translation>
    </message>
    <message>
        <source>The word list is too large to be used.</source>
        <translation>La liste de mots est trop grande pour être utilisée.</translation>
    </message>
    <message>
        <source>Lines longer than any word a puzzle can hold are left out of this puzzle.</source>
        <translation>Les lignes plus longues que tout mot qu&apos;une grille peut contenir sont laissées de côté dans cette grille.</translation>
    </message>
    <message>
        <source>This word list has no words to find in a puzzle. Please choose another list.</source>
        <translation>Cette liste de mots ne contient aucun mot à trouver dans une grille. Veuillez choisir une autre liste.</translation>
    </message>
    <message>
        <source>Words of one letter cannot be marked on the board, so they are left out of this puzzle.</source>
        <translation>Les mots d&apos;une seule lettre ne peuvent pas être marqués sur la grille ; ils sont donc laissés de côté dans cette grille.</translation>
    </message>
    <message>
        <source>Lexomir - Set Options</source>
        <translation>Lexomir - Définir les options</translation>
    </message>
    <message>
        <source>&amp;Horizontal Words</source>
        <translation>Mots &amp;horizontaux</translation>
    </message>
    <message>
        <source>&amp;Vertical Words</source>
        <translation>Mots &amp;verticaux</translation>
    </message>
    <message>
        <source>&amp;Diagonal Words</source>
        <translation>Mots en &amp;diagonale</translation>
    </message>
    <message>
        <source>&amp;Hide Words</source>
        <translation>&amp;Masquer les mots</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Rows of letters (%1)...</source>
        <translation>&amp;Lignes de lettres (%1)...</translation>
    </message>
    <message>
        <source>&amp;Columns of letters (%1)...</source>
        <translation>&amp;Colonnes de lettres (%1)...</translation>
    </message>
    <message>
        <source>&amp;Time Limit (%1)...</source>
        <translation>&amp;Temps limite (%1)...</translation>
    </message>
    <message>
        <source>Lexomir - Set Options - random list %1</source>
        <translation>Lexomir - Définir les options - liste au hasard %1</translation>
    </message>
    <message>
        <source>How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Combien de lignes de lettres voulez-vous dans la grille ? La valeur par défaut est 20, le minimum 5 et le maximum 50</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Rows must be 5 to 50.</source>
        <translation>Le nombre de lignes doit être compris entre 5 et 50.</translation>
    </message>
    <message>
        <source>How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Combien de colonnes de lettres voulez-vous dans la grille ? La valeur par défaut est 20, le minimum 5 et le maximum 50</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Columns must be 5 to 50.</source>
        <translation>Le nombre de colonnes doit être compris entre 5 et 50.</translation>
    </message>
    <message>
        <source>How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you have as much time as you want. The minimum you can set is 1, and maximum is 60.</source>
        <translation>De combien de minutes voulez-vous disposer pour terminer la grille ? La valeur par défaut est 0 : vous avez alors tout le temps que vous voulez. Le minimum est 1 et le maximum 60.</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Temps limite</translation>
    </message>
    <message>
        <source>The time limit must be 0 to 60 minutes.</source>
        <translation>Le temps limite doit être compris entre 0 et 60 minutes.</translation>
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
    <message>
        <source>&amp;Words To Find</source>
        <translation>&amp;Mots à trouver</translation>
    </message>
    <message>
        <source>&amp;Time Remaining</source>
        <translation>&amp;Temps restant</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Enre&amp;gistrer la grille</translation>
    </message>
    <message>
        <source>&amp;Print Puzzle</source>
        <translation>&amp;Imprimer la grille</translation>
    </message>
    <message>
        <source>&amp;Braille Puzzle</source>
        <translation>Grille en &amp;braille</translation>
    </message>
    <message>
        <source>Save Braille &amp;File...</source>
        <translation>Enregistrer un &amp;fichier braille...</translation>
    </message>
    <message>
        <source>&amp;Larger Letters</source>
        <translation>&amp;Lettres plus grandes</translation>
    </message>
    <message>
        <source>S&amp;maller Letters</source>
        <translation>Lettres plus &amp;petites</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>Where Am &amp;I</source>
        <translation>Où &amp;suis-je</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>N&amp;eighbours</source>
        <translation>&amp;Voisins</translation>
    </message>
    <message>
        <source>&amp;Go To Cell...</source>
        <translation>Aller à la &amp;cellule...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>E&amp;xit Puzzle</source>
        <translation>Quitt&amp;er la grille</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Arrow keys move over the letters; spacebar marks the first and the last letter of a word.</source>
        <translation>Les touches fléchées parcourent les lettres ; la barre d&apos;espace marque la première et la dernière lettre d&apos;un mot.</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, columns from 1 to %2.</source>
        <translation>Quelle cellule ? Tapez sa ligne et sa colonne, par exemple 4, 10. Les lignes vont de 1 à %1, les colonnes de 1 à %2.</translation>
    </message>
    <message>
        <source>Go To Cell</source>
        <translation>Aller à la cellule</translation>
    </message>
    <message>
        <source>No mark to take back</source>
        <translation>Aucune marque à annuler</translation>
    </message>
    <message>
        <source>Mark taken back</source>
        <translation>Marque annulée</translation>
    </message>
    <message>
        <source>Really exit this word search?</source>
        <translation>Voulez-vous vraiment quitter cette grille ?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Word List - Words Remaining</source>
        <translation>Liste de mots - mots restants</translation>
    </message>
    <message>
        <source>Select Font Size for Printing</source>
        <translation>Choisissez la taille de police pour l&apos;impression</translation>
    </message>
    <message>
        <source>8 point</source>
        <translation>8 points</translation>
    </message>
    <message>
        <source>10 point</source>
        <translation>10 points</translation>
    </message>
    <message>
        <source>12 point</source>
        <translation>12 points</translation>
    </message>
    <message>
        <source>14 point</source>
        <translation>14 points</translation>
    </message>
    <message>
        <source>16 point</source>
        <translation>16 points</translation>
    </message>
    <message>
        <source>18 point</source>
        <translation>18 points</translation>
    </message>
    <message>
        <source>%1 by %2, 1 word</source>
        <translation>%1 sur %2, 1 mot</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %n words</source>
        <translation>
            <numerusform>%1 sur %2, %n mot</numerusform>
            <numerusform>%1 sur %2, %n mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message numerus="yes">
        <source>%1 - %n words</source>
        <translation>
            <numerusform>%1 - %n mot</numerusform>
            <numerusform>%1 - %n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Lexomir - Select Word List</source>
        <translation>Lexomir - Choisir une liste de mots</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Listes de mots</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>No word lists are available. Please choose the Create Word List option first.</source>
        <translation>Aucune liste de mots n&apos;est disponible. Veuillez d&apos;abord choisir l&apos;option « Créer une liste de mots ».</translation>
    </message>
    <message>
        <source>Choose random list</source>
        <translation>Choisir une liste au hasard</translation>
    </message>
    <message numerus="yes">
        <source>Counting the words of %n word lists.</source>
        <translation>
            <numerusform>Comptage des mots de %n liste de mots.</numerusform>
            <numerusform>Comptage des mots de %n listes de mots.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list of files is empty. There is nothing to remove.</source>
        <translation>Votre liste de fichiers est vide. Il n&apos;y a rien à retirer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 word list?</source>
        <translation>Voulez-vous vraiment supprimer la liste de mots %1 ?</translation>
    </message>
    <message>
        <source>Delete Word List</source>
        <translation>Supprimer la liste de mots</translation>
    </message>
    <message>
        <source>The word list could not be deleted.</source>
        <translation>La liste de mots n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The word list was deleted.</source>
        <translation>La liste de mots a été supprimée.</translation>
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
