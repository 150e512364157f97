<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 Hinweis</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 Hinweise</translation>
    </message>
    <message>
        <source>You&apos;ve found all the words!</source>
        <translation>Sie haben alle Wörter gefunden!</translation>
    </message>
    <message>
        <source>A word starts at row %1, column %2</source>
        <translation>Ein Wort beginnt in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>No %1 on the lines of the mark</source>
        <translation>Kein %1 auf den Linien der Markierung</translation>
    </message>
    <message>
        <source> (on)</source>
        <translation> (an)</translation>
    </message>
    <message>
        <source> (off)</source>
        <translation> (aus)</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Es hat %1 gedauert.</translation>
    </message>
    <message>
        <source>%1. %2 of %3 words found</source>
        <translation>%1. %2 von %3 Wörtern gefunden</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>1 Wort übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n words left</source>
        <translation>
            <numerusform>%n Wort übrig</numerusform>
            <numerusform>%n Wörter übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a row and a column, for example 4, 10.</source>
        <translation>Geben Sie eine Zeile und eine Spalte ein, zum Beispiel 4, 10.</translation>
    </message>
    <message>
        <source>Row must be 1 to %1.</source>
        <translation>Die Zeile muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Column must be 1 to %1.</source>
        <translation>Die Spalte muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Letters at their normal size</source>
        <translation>Buchstaben in normaler Größe</translation>
    </message>
    <message>
        <source>Letters at their largest</source>
        <translation>Buchstaben in größter Größe</translation>
    </message>
    <message>
        <source>Letters %1%, their largest</source>
        <translation>Buchstaben %1 %, größte Größe</translation>
    </message>
    <message>
        <source>Letters %1%</source>
        <translation>Buchstaben %1 %</translation>
    </message>
    <message>
        <source>, found</source>
        <translation>, gefunden</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 found, %2 left</source>
        <translation>%1 gefunden, %2 übrig</translation>
    </message>
    <message>
        <source>All %1 words found in %2</source>
        <translation>Alle %1 Wörter gefunden in %2</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source> marked</source>
        <translation> markiert</translation>
    </message>
    <message>
        <source> found</source>
        <translation> gefunden</translation>
    </message>
    <message>
        <source>No %1 in this puzzle</source>
        <translation>Kein %1 in diesem Rätsel</translation>
    </message>
    <message>
        <source>You didn&apos;t select any letters. Move to the first letter in the word you have found, and press spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified if you have correctly found a word, at which point it will be removed from the list of words that you must find. If you did not correctly find a word, a buzzer will notify you and you may continue searching through the puzzle and marking a new word.</source>
        <translation>Sie haben keine Buchstaben ausgewählt. Gehen Sie zum ersten Buchstaben des gefundenen Wortes und drücken Sie die Leertaste. Gehen Sie dann zum letzten Buchstaben des Wortes und drücken Sie erneut die Leertaste. Sie erfahren, ob Sie ein Wort richtig gefunden haben; es wird dann aus der Liste der zu findenden Wörter entfernt. Haben Sie kein Wort richtig gefunden, ertönt ein Summer, und Sie können weiter im Rätsel suchen und ein neues Wort markieren.</translation>
    </message>
    <message>
        <source>You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.</source>
        <translation>Sie haben kein gültiges Wort ausgewählt. Nur senkrechte, waagerechte oder diagonale Auswahlen sind erlaubt.</translation>
    </message>
    <message>
        <source>You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!</source>
        <translation>Sie haben alle Wörter gefunden! Gut gemacht! Drücken Sie Escape, um dieses Rätsel zu verlassen, oder speichern, drucken oder brailleschreiben Sie das Rätsel über das Menü Rätsel. Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Correct! You found the word %1!</source>
        <translation>Richtig! Sie haben das Wort %1 gefunden!</translation>
    </message>
    <message>
        <source>No word found there.</source>
        <translation>Dort wurde kein Wort gefunden.</translation>
    </message>
    <message>
        <source>You have as much time as necessary to complete this puzzle.</source>
        <translation>Sie haben so viel Zeit, wie Sie zum Lösen dieses Rätsels brauchen.</translation>
    </message>
    <message>
        <source>You&apos;ve spent more than your allowed time on this puzzle.</source>
        <translation>Sie haben für dieses Rätsel mehr als die erlaubte Zeit gebraucht.</translation>
    </message>
    <message numerus="yes">
        <source>You only have %n seconds remaining!</source>
        <translation>
            <numerusform>Sie haben nur noch %n Sekunde!</numerusform>
            <numerusform>Sie haben nur noch %n Sekunden!</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 minutes, %2 seconds remaining.</source>
        <translation>Verbleibende Zeit: %1 Min., %2 Sek.</translation>
    </message>
    <message>
        <source>1 letter, %1</source>
        <translation>1 Buchstabe, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters, %1</source>
        <translation>
            <numerusform>%n Buchstabe, %1</numerusform>
            <numerusform>%n Buchstaben, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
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
        <translation>Aufruf: lexomir [OPTION]
Wortsuchrätsel, mit Tastatur und Gehör gespielt, gedruckt oder in Braille geprägt.

  --speech=auto|on|off  die eigene Sprachausgabe des Spiels für diesen Lauf: nur solange
                        kein Bildschirmleser läuft (auto, die Vorgabe), immer (on)
                        oder nie (off)
  --lang=SPRACHE        die Sprache der Texte des Spiels für diesen Lauf (de, el, es,
                        fr, ru; en für Englisch), anstelle von LANGUAGE oder der
                        Sprache des Desktops
  --help                diese Hilfe ausgeben und beenden
  --version             die Version ausgeben und beenden

Im Hauptmenü wählen Pfeil hoch und Pfeil runter, die Eingabetaste öffnet; Escape
geht zurück oder beendet. F12 schaltet die eigene Sprachausgabe des Spiels aus und
ein, in jedem Fenster. In einem Rätsel öffnet Alt+P das Rätselmenü, das jeden Befehl
mit seiner Taste nennt. Die Handbuchseite (man 6 lexomir) nennt jede Taste.

Einstellungen: %1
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
Copyright 2026 Die Lexomir-Entwickler
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>The option %1 takes a language code, as in --lang=de.</source>
        <translation>Die Option %1 erwartet einen Sprachcode, etwa --lang=de.</translation>
    </message>
    <message>
        <source>Unknown option %1. lexomir --help lists the options.</source>
        <translation>Unbekannte Option %1. lexomir --help listet die Optionen auf.</translation>
    </message>
    <message>
        <source>lexomir takes no file or word, only options: %1. lexomir --help lists them.</source>
        <translation>lexomir nimmt keine Datei und kein Wort an, nur Optionen: %1. lexomir --help listet sie auf.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>er konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>There was an error starting the program: the folder for your word lists and sounds, %1, cannot be used (%2). The program will now exit.</source>
        <translation>Beim Starten des Programms ist ein Fehler aufgetreten: Der Ordner für Ihre Wortlisten und Klänge, %1, kann nicht verwendet werden (%2). Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>These stock files could not be copied into your folder for word lists and sounds, %1: %2.</source>
        <translation>Diese mitgelieferten Dateien konnten nicht in Ihren Ordner für Wortlisten und Klänge, %1, kopiert werden: %2.</translation>
    </message>
</context>
<context>
    <name>GameVoice</name>
    <message>
        <source>button</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>radio button</source>
        <translation>Auswahlschalter</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>combo box</source>
        <translation>Kombinationsfeld</translation>
    </message>
    <message>
        <source>spin box</source>
        <translation>Drehfeld</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Registerkarte</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %1 von %2</translation>
    </message>
    <message>
        <source>Speech on</source>
        <translation>Sprache an</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Sprache aus</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>the folder %1 may not be written to</source>
        <translation>in den Ordner %1 darf nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a settings file may have</source>
        <translation>%1 ist größer als die %2 Byte, die eine Einstellungsdatei haben darf</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Bitte geben Sie einen Namen für die Datei ein.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose an existing folder.</source>
        <translation>Der Ordner %1 existiert nicht. Bitte wählen Sie einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>The name %1 is too long for the file system. Please choose a shorter name.</source>
        <translation>Der Name %1 ist für das Dateisystem zu lang. Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>The name %1 has a character the file system does not allow. Please choose another name.</source>
        <translation>Der Name %1 enthält ein Zeichen, das das Dateisystem nicht erlaubt. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Saving in the folder %1.</source>
        <translation>Speichern im Ordner %1.</translation>
    </message>
    <message>
        <source>Now in the folder %1.</source>
        <translation>Jetzt im Ordner %1.</translation>
    </message>
    <message>
        <source>%1: the puzzle is written to the PDF file %2.</source>
        <translation>%1: Das Rätsel wird in die PDF-Datei %2 geschrieben.</translation>
    </message>
    <message>
        <source>%1, a braille queue: the puzzle is sent to it as braille.</source>
        <translation>%1, eine Braille-Warteschlange: Das Rätsel wird in Braille an sie gesendet.</translation>
    </message>
    <message>
        <source>%1, a printer: the braille pages are printed on it as text.</source>
        <translation>%1, ein Drucker: Die Braille-Seiten werden darauf als Text gedruckt.</translation>
    </message>
    <message>
        <source>%1, a printer: the puzzle is printed on it.</source>
        <translation>%1, ein Drucker: Das Rätsel wird darauf gedruckt.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>%1 is a folder. Please choose a different file name.</source>
        <translation>%1 ist ein Ordner. Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Speech on</source>
        <translation>Sprachausgabe an</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Sprachausgabe aus</translation>
    </message>
    <message>
        <source>%1, but it could not be remembered: %2.</source>
        <translation>%1, aber das konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zum vorherigen Ordner</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Zum nächsten Ordner</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner wechseln</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Einen neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Zur Listenansicht wechseln</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Zur Detailansicht wechseln</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Optionen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Optionen &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Seiten von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Geben Sie Seiten oder Seitenbereiche an, durch Kommas getrennt. Ein Bereich besteht aus zwei Zahlen mit einem Bindestrich dazwischen. Beispiel: 3,5-7,9 druckt die Seiten 3, 5, 6, 7 und 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Seitenauswahl:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopien:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Bindung an der langen Seite</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Bindung an der kurzen Seite</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Ausgabeda&amp;tei:</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a link that leads to no file</source>
        <translation>ein Link, der zu keiner Datei führt</translation>
    </message>
    <message numerus="yes">
        <source>a name longer than its folder allows (%n bytes)</source>
        <translation>
            <numerusform>ein Name, der länger ist, als sein Ordner erlaubt (%n Byte)</numerusform>
            <numerusform>ein Name, der länger ist, als sein Ordner erlaubt (%n Byte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Latin</source>
        <translation>Lateinisch</translation>
    </message>
    <message>
        <source>uncontracted UEB</source>
        <translation>UEB-Vollschrift</translation>
    </message>
    <message>
        <source>Spanish braille</source>
        <translation>spanische Brailleschrift</translation>
    </message>
    <message>
        <source>French braille</source>
        <translation>französische Brailleschrift</translation>
    </message>
    <message>
        <source>German braille</source>
        <translation>deutsche Brailleschrift</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Greek braille</source>
        <translation>griechische Brailleschrift</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Russian braille</source>
        <translation>russische Brailleschrift</translation>
    </message>
    <message>
        <source>Ukrainian braille</source>
        <translation>ukrainische Brailleschrift</translation>
    </message>
    <message>
        <source>Belarusian braille</source>
        <translation>belarussische Brailleschrift</translation>
    </message>
    <message>
        <source>Bulgarian braille</source>
        <translation>bulgarische Brailleschrift</translation>
    </message>
    <message>
        <source>Serbian braille</source>
        <translation>serbische Brailleschrift</translation>
    </message>
    <message>
        <source>Kazakh braille</source>
        <translation>kasachische Brailleschrift</translation>
    </message>
    <message>
        <source>Mongolian braille</source>
        <translation>mongolische Brailleschrift</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hebrew braille</source>
        <translation>hebräische Brailleschrift</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Arabic braille</source>
        <translation>arabische Brailleschrift</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Armenian braille</source>
        <translation>armenische Brailleschrift</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>Georgian braille</source>
        <translation>georgische Brailleschrift</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <source>Hindi braille</source>
        <translation>Hindi-Brailleschrift</translation>
    </message>
    <message>
        <source>Han</source>
        <translation>Chinesische Schriftzeichen</translation>
    </message>
    <message>
        <source>Chinese braille</source>
        <translation>chinesische Brailleschrift</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Korean braille</source>
        <translation>koreanische Brailleschrift</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
</context>
<context>
    <name>SpeechChoice</name>
    <message>
        <source>The option %1 takes auto, on or off, as in --speech=off.</source>
        <translation>Die Option %1 erwartet auto, on oder off, etwa --speech=off.</translation>
    </message>
</context>
<context>
    <name>TellingDialogs</name>
    <message>
        <source>OK button</source>
        <translation>Schalter OK</translation>
    </message>
    <message>
        <source>No button</source>
        <translation>Schalter Nein</translation>
    </message>
    <message>
        <source>Yes button</source>
        <translation>Schalter Ja</translation>
    </message>
    <message>
        <source>edit, %1</source>
        <translation>Eingabefeld, %1</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>it is marked as UTF-32 but is not all UTF-32</source>
        <translation>sie ist als UTF-32 gekennzeichnet, aber nicht durchgehend UTF-32</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 but is not all UTF-16</source>
        <translation>sie ist als UTF-16 gekennzeichnet, aber nicht durchgehend UTF-16</translation>
    </message>
    <message>
        <source>it holds bytes that are not text (a NUL byte, say), so it is not written in an encoding the game knows</source>
        <translation>sie enthält Bytes, die kein Text sind (etwa ein NUL-Byte), und ist daher in keiner Kodierung geschrieben, die das Spiel kennt</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Lexomir - Select Option</source>
        <translation>Lexomir - Auswahl</translation>
    </message>
    <message>
        <source>Select Option</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>There was an error starting the program, please try again. The program will now exit.</source>
        <translation>Beim Starten des Programms ist ein Fehler aufgetreten, bitte versuchen Sie es erneut. Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Play a Puzzle</source>
        <translation>Rätsel spielen</translation>
    </message>
    <message>
        <source>Create Word List</source>
        <translation>Wortliste erstellen</translation>
    </message>
    <message>
        <source>Edit Existing Word List</source>
        <translation>Vorhandene Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>Count Word Lists</source>
        <translation>Wortlisten zählen</translation>
    </message>
    <message numerus="yes">
        <source>You have a total of %n word lists.</source>
        <translation>
            <numerusform>Sie haben insgesamt %n Wortliste.</numerusform>
            <numerusform>Sie haben insgesamt %n Wortlisten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Lexomir - Enter Words</source>
        <translation>Lexomir - Wörter eingeben</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>Die Wortliste konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This word list can be played but not edited: %1. It was left as it is.</source>
        <translation>Mit dieser Wortliste kann gespielt, sie kann aber nicht bearbeitet werden: %1. Sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Editing the list %1</source>
        <translation>Bearbeitung der Liste %1</translation>
    </message>
    <message>
        <source>You have entered the maximum number of words</source>
        <translation>Sie haben die größtmögliche Anzahl von Wörtern eingegeben</translation>
    </message>
    <message>
        <source>You did not enter a word. Please enter a word into the edit box, then choose Add.</source>
        <translation>Sie haben kein Wort eingegeben. Bitte geben Sie ein Wort in das Eingabefeld ein und wählen Sie dann Hinzufügen.</translation>
    </message>
    <message>
        <source>This word is too long. Please enter a shorter word</source>
        <translation>Dieses Wort ist zu lang. Bitte geben Sie ein kürzeres Wort ein</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>Your word list is empty. There is nothing to remove.</source>
        <translation>Ihre Wortliste ist leer. Es gibt nichts zu entfernen.</translation>
    </message>
    <message>
        <source>%1 removed, the list is empty</source>
        <translation>%1 entfernt, die Liste ist leer</translation>
    </message>
    <message>
        <source>%1 removed, %2 selected</source>
        <translation>%1 entfernt, %2 ausgewählt</translation>
    </message>
    <message>
        <source>You have not entered any words into the word list. Please type some words into the edit box, and then choose save</source>
        <translation>Sie haben keine Wörter in die Wortliste eingegeben. Bitte geben Sie einige Wörter in das Eingabefeld ein und wählen Sie dann Speichern</translation>
    </message>
    <message>
        <source>Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Bitte geben Sie einen Namen für diese Wortliste ein, nur mit Buchstaben, Ziffern und Leerzeichen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invalid word list name! Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Ungültiger Name für die Wortliste! Bitte geben Sie einen Namen für diese Wortliste ein, nur mit Buchstaben, Ziffern und Leerzeichen</translation>
    </message>
    <message>
        <source>Your word list could not be saved: it would be larger than the %1 bytes a word list may have, and could then not be read.</source>
        <translation>Ihre Wortliste konnte nicht gespeichert werden: Sie wäre größer als die %1 Byte, die eine Wortliste haben darf, und könnte dann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your word list could not be saved.</source>
        <translation>Ihre Wortliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your word list could not be saved: %1 is %2.</source>
        <translation>Ihre Wortliste konnte nicht gespeichert werden: %1 ist %2.</translation>
    </message>
    <message>
        <source>Your word list has been saved</source>
        <translation>Ihre Wortliste wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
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
        <translation>Das gewählte Rätsel ist für diese Einstellungen zu groß. Bitte ändern Sie die Einstellungen in diesem Fenster und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.</source>
        <translation>Diesmal konnten nicht alle Wörter im Rätsel untergebracht werden. Ein neuer Versuch oder ein größeres Gitter kann helfen.</translation>
    </message>
    <message>
        <source>You must select at least one method of placing words, from horizontal, vertical, or diagonal</source>
        <translation>Sie müssen mindestens eine Art wählen, die Wörter zu legen: waagerecht, senkrecht oder diagonal</translation>
    </message>
    <message>
        <source>The word list could not be read.</source>
        <translation>Die Wortliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Only the first 50 words of this list are used.</source>
        <translation>Nur die ersten 50 Wörter dieser Liste werden verwendet.</translation>
    </message>
    <message>
        <source>The word list is too large to be used.</source>
        <translation>Die Wortliste ist zu groß, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>Lines longer than any word a puzzle can hold are left out of this puzzle.</source>
        <translation>Zeilen, die länger sind als jedes Wort, das ein Rätsel fassen kann, bleiben in diesem Rätsel weg.</translation>
    </message>
    <message>
        <source>This word list has no words to find in a puzzle. Please choose another list.</source>
        <translation>Diese Wortliste enthält keine Wörter, die in einem Rätsel zu finden wären. Bitte wählen Sie eine andere Liste.</translation>
    </message>
    <message>
        <source>Words of one letter cannot be marked on the board, so they are left out of this puzzle.</source>
        <translation>Wörter aus einem Buchstaben lassen sich auf dem Spielfeld nicht markieren und bleiben daher in diesem Rätsel weg.</translation>
    </message>
    <message>
        <source>Lexomir - Set Options</source>
        <translation>Lexomir - Optionen festlegen</translation>
    </message>
    <message>
        <source>&amp;Horizontal Words</source>
        <translation>&amp;Waagerechte Wörter</translation>
    </message>
    <message>
        <source>&amp;Vertical Words</source>
        <translation>S&amp;enkrechte Wörter</translation>
    </message>
    <message>
        <source>&amp;Diagonal Words</source>
        <translation>&amp;Diagonale Wörter</translation>
    </message>
    <message>
        <source>&amp;Hide Words</source>
        <translation>Wörter &amp;verbergen</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Rows of letters (%1)...</source>
        <translation>Buchstaben&amp;zeilen (%1)...</translation>
    </message>
    <message>
        <source>&amp;Columns of letters (%1)...</source>
        <translation>Buchstaben&amp;spalten (%1)...</translation>
    </message>
    <message>
        <source>&amp;Time Limit (%1)...</source>
        <translation>Zeit&amp;limit (%1)...</translation>
    </message>
    <message>
        <source>Lexomir - Set Options - random list %1</source>
        <translation>Lexomir - Optionen festlegen - zufällige Liste %1</translation>
    </message>
    <message>
        <source>How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Wie viele Buchstabenzeilen soll das Rätsel haben? Vorgabe ist 20, Minimum 5 und Maximum 50</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Rows must be 5 to 50.</source>
        <translation>Die Zeilen müssen zwischen 5 und 50 liegen.</translation>
    </message>
    <message>
        <source>How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Wie viele Buchstabenspalten soll das Rätsel haben? Vorgabe ist 20, Minimum 5 und Maximum 50</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Columns must be 5 to 50.</source>
        <translation>Die Spalten müssen zwischen 5 und 50 liegen.</translation>
    </message>
    <message>
        <source>How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you have as much time as you want. The minimum you can set is 1, and maximum is 60.</source>
        <translation>Wie viele Minuten möchten Sie zum Lösen des Rätsels haben? Vorgabe ist 0, das heißt, Sie haben so viel Zeit, wie Sie möchten. Das Minimum ist 1, das Maximum 60.</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>The time limit must be 0 to 60 minutes.</source>
        <translation>Das Zeitlimit muss zwischen 0 und 60 Minuten liegen.</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Brief Fin&amp;ds</source>
        <translation>Kurze F&amp;unde</translation>
    </message>
    <message>
        <source>Brief M&amp;oves</source>
        <translation>&amp;Kurze Schritte</translation>
    </message>
    <message>
        <source>&amp;Jumps Along the Mark</source>
        <translation>Sprünge entlang der M&amp;arkierung</translation>
    </message>
    <message>
        <source>Stop the &amp;Clock at the Last Word</source>
        <translation>Uhr beim let&amp;zten Wort anhalten</translation>
    </message>
    <message>
        <source>No sound output: letters are spoken.</source>
        <translation>Keine Tonausgabe: Die Buchstaben werden gesprochen.</translation>
    </message>
    <message>
        <source>&amp;Words To Find</source>
        <translation>Zu findende &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Time Remaining</source>
        <translation>&amp;Verbleibende Zeit</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Rätsel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Print Puzzle</source>
        <translation>Rätsel &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Braille Puzzle</source>
        <translation>Rätsel in B&amp;raille</translation>
    </message>
    <message>
        <source>Save Braille &amp;File...</source>
        <translation>&amp;Braille-Datei speichern...</translation>
    </message>
    <message>
        <source>&amp;Larger Letters</source>
        <translation>&amp;Größere Buchstaben</translation>
    </message>
    <message>
        <source>S&amp;maller Letters</source>
        <translation>K&amp;leinere Buchstaben</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>Where Am &amp;I</source>
        <translation>Wo b&amp;in ich</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>Wiederh&amp;olen</translation>
    </message>
    <message>
        <source>N&amp;eighbours</source>
        <translation>Na&amp;chbarn</translation>
    </message>
    <message>
        <source>&amp;Go To Cell...</source>
        <translation>Gehe zu Z&amp;elle...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>E&amp;xit Puzzle</source>
        <translation>Rä&amp;tsel beenden</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Arrow keys move over the letters; spacebar marks the first and the last letter of a word.</source>
        <translation>Die Pfeiltasten bewegen über die Buchstaben; die Leertaste markiert den ersten und den letzten Buchstaben eines Wortes.</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, columns from 1 to %2.</source>
        <translation>Welche Zelle? Geben Sie ihre Zeile und ihre Spalte ein, zum Beispiel 4, 10. Die Zeilen gehen von 1 bis %1, die Spalten von 1 bis %2.</translation>
    </message>
    <message>
        <source>Go To Cell</source>
        <translation>Gehe zu Zelle</translation>
    </message>
    <message>
        <source>No mark to take back</source>
        <translation>Keine Markierung zum Zurücknehmen</translation>
    </message>
    <message>
        <source>Mark taken back</source>
        <translation>Markierung zurückgenommen</translation>
    </message>
    <message>
        <source>Really exit this word search?</source>
        <translation>Dieses Rätsel wirklich beenden?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Word List - Words Remaining</source>
        <translation>Wortliste - verbleibende Wörter</translation>
    </message>
    <message>
        <source>Select Font Size for Printing</source>
        <translation>Schriftgröße für den Druck wählen</translation>
    </message>
    <message>
        <source>8 point</source>
        <translation>8 Punkt</translation>
    </message>
    <message>
        <source>10 point</source>
        <translation>10 Punkt</translation>
    </message>
    <message>
        <source>12 point</source>
        <translation>12 Punkt</translation>
    </message>
    <message>
        <source>14 point</source>
        <translation>14 Punkt</translation>
    </message>
    <message>
        <source>16 point</source>
        <translation>16 Punkt</translation>
    </message>
    <message>
        <source>18 point</source>
        <translation>18 Punkt</translation>
    </message>
    <message>
        <source>%1 by %2, 1 word</source>
        <translation>%1 mal %2, 1 Wort</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %n words</source>
        <translation>
            <numerusform>%1 mal %2, %n Wort</numerusform>
            <numerusform>%1 mal %2, %n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message numerus="yes">
        <source>%1 - %n words</source>
        <translation>
            <numerusform>%1 - %n Wort</numerusform>
            <numerusform>%1 - %n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Lexomir - Select Word List</source>
        <translation>Lexomir - Wortliste auswählen</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Wortlisten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No word lists are available. Please choose the Create Word List option first.</source>
        <translation>Es sind keine Wortlisten vorhanden. Bitte wählen Sie zuerst „Wortliste erstellen“.</translation>
    </message>
    <message>
        <source>Choose random list</source>
        <translation>Zufällige Liste wählen</translation>
    </message>
    <message numerus="yes">
        <source>Counting the words of %n word lists.</source>
        <translation>
            <numerusform>Die Wörter von %n Wortliste werden gezählt.</numerusform>
            <numerusform>Die Wörter von %n Wortlisten werden gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list of files is empty. There is nothing to remove.</source>
        <translation>Ihre Liste der Dateien ist leer. Es gibt nichts zu entfernen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 word list?</source>
        <translation>Möchten Sie die Wortliste %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Word List</source>
        <translation>Wortliste löschen</translation>
    </message>
    <message>
        <source>The word list could not be deleted.</source>
        <translation>Die Wortliste konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The word list was deleted.</source>
        <translation>Die Wortliste wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Rows %1 to %2</source>
        <translation>Zeilen %1 bis %2</translation>
    </message>
    <message>
        <source>Puzzle continued: rows %1 to %2</source>
        <translation>Rätsel, Fortsetzung: Zeilen %1 bis %2</translation>
    </message>
    <message>
        <source>Braille Files (*.brf)|*.brf</source>
        <comment>the part after | is the pattern</comment>
        <translation>Braille-Dateien (*.brf)|*.brf</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Puzzle Solution</source>
        <translation>Lösung des Rätsels</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>nach rechts unten</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>nach links unten</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>nach rechts oben</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>nach links oben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a word&apos;s place, then its direction</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Code: %1.</source>
        <translation>Code: %1.</translation>
    </message>
    <message>
        <source>%1 letters in %2</source>
        <translation>Buchstaben (%1) in %2</translation>
    </message>
    <message>
        <source>Capitals are not marked.</source>
        <translation>Großbuchstaben sind nicht gekennzeichnet.</translation>
    </message>
    <message>
        <source>A full cell is a letter with no braille sign.</source>
        <translation>Eine volle Zelle ist ein Buchstabe ohne Braillezeichen.</translation>
    </message>
    <message>
        <source>Words are hidden: one x for each letter.</source>
        <translation>Die Wörter sind verdeckt: ein x für jeden Buchstaben.</translation>
    </message>
    <message>
        <source>Grid letters are spaced.</source>
        <translation>Die Buchstaben des Gitters stehen mit Abstand.</translation>
    </message>
    <message>
        <source>Grid letters stand side by side.</source>
        <translation>Die Buchstaben des Gitters stehen ohne Abstand nebeneinander.</translation>
    </message>
    <message>
        <source>Each grid row starts with its number.</source>
        <translation>Jede Gitterzeile beginnt mit ihrer Nummer.</translation>
    </message>
    <message>
        <source>Grid rows are not numbered.</source>
        <translation>Die Gitterzeilen sind nicht nummeriert.</translation>
    </message>
    <message>
        <source>Each further grid page names its rows.</source>
        <translation>Jede weitere Gitterseite nennt ihre Zeilen.</translation>
    </message>
    <message>
        <source>The grid goes on over several pages.</source>
        <translation>Das Gitter geht über mehrere Seiten.</translation>
    </message>
    <message>
        <source>A letter of several cells widens its column.</source>
        <translation>Ein Buchstabe aus mehreren Zellen verbreitert seine Spalte.</translation>
    </message>
    <message>
        <source>Digits keep their number sign.</source>
        <translation>Ziffern behalten ihr Zahlzeichen.</translation>
    </message>
    <message>
        <source>A mark in the grid is its own sign.</source>
        <translation>Ein Satzzeichen im Gitter wird mit seinem eigenen Zeichen geschrieben.</translation>
    </message>
    <message>
        <source>Dots 45 before a letter mark its dialytika.</source>
        <translation>Punkte 45 vor einem Buchstaben kennzeichnen sein Trema.</translation>
    </message>
    <message>
        <source>A final letter shares its plain letter&apos;s cell; only words hold final letters.</source>
        <translation>Ein Schlussbuchstabe hat die Zelle seines einfachen Buchstabens; nur die Wörter enthalten Schlussbuchstaben.</translation>
    </message>
    <message>
        <source>A divided word ends its line with dot 5.</source>
        <translation>Ein getrenntes Wort schließt seine Zeile mit Punkt 5 ab.</translation>
    </message>
    <message>
        <source>Store word list in separate file? Choose yes to store word list in a different file, or no to store the word list along with the puzzle in the same file.</source>
        <translation>Wortliste in einer eigenen Datei speichern? Wählen Sie Ja, um die Wortliste in einer anderen Datei zu speichern, oder Nein, um sie zusammen mit dem Rätsel in derselben Datei zu speichern.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Do you want to print a solution page as well? The solution page specifies where in the puzzle the words can be found.</source>
        <translation>Möchten Sie auch eine Lösungsseite drucken? Die Lösungsseite gibt an, wo im Rätsel die Wörter zu finden sind.</translation>
    </message>
    <message>
        <source>Solution?</source>
        <translation>Lösung?</translation>
    </message>
    <message>
        <source>Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different printer, or choose a smaller font size.</source>
        <translation>Fehler. Das Rätsel passt nicht auf die Seite. Bitte machen Sie das Rätsel kleiner, verwenden Sie einen anderen Drucker oder wählen Sie eine kleinere Schriftgröße.</translation>
    </message>
    <message>
        <source>The puzzle cannot be put into braille: no braille table here writes the letters %1. Please choose a word list in another script.</source>
        <translation>Das Rätsel kann nicht in Braille gesetzt werden: Keine Brailletabelle auf diesem Computer schreibt die Buchstaben %1. Bitte wählen Sie eine Wortliste in einer anderen Schrift.</translation>
    </message>
    <message>
        <source>How many lines on your braille page? If you are unsure, try the default by pressing enter</source>
        <translation>Wie viele Zeilen hat Ihre Brailleseite? Wenn Sie unsicher sind, nehmen Sie die Vorgabe mit der Eingabetaste</translation>
    </message>
    <message>
        <source>Lines Per Page</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message>
        <source>What is your braille line length? If you are unsure, try the default by pressing enter</source>
        <translation>Wie lang ist Ihre Braillezeile? Wenn Sie unsicher sind, nehmen Sie die Vorgabe mit der Eingabetaste</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Zeilenlänge</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1. Please choose a different file name or folder and try again.</source>
        <translation>Fehler. Das Rätsel konnte nicht in %1 gespeichert werden. Bitte wählen Sie einen anderen Dateinamen oder Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please choose a different file name or folder and try again.</source>
        <translation>Fehler. Das Rätsel konnte nicht in %1 gespeichert werden: Es ist %2 und blieb, wie es war. Bitte wählen Sie einen anderen Dateinamen oder Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed. Please check the printer and try again.</source>
        <translation>Fehler. Das Rätsel konnte nicht gedruckt werden. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed to the file %1, which was left as it was. Please choose a different file name or folder and try again.</source>
        <translation>Fehler. Das Rätsel konnte nicht in die Datei %1 gedruckt werden, die blieb, wie sie war. Bitte wählen Sie einen anderen Dateinamen oder Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>In die Datei %1 gedruckt</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Auf %1 gedruckt</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Braille sent to the braille queue</source>
        <translation>Braille an die Braille-Warteschlange gesendet</translation>
    </message>
    <message>
        <source>Braille sent to %1</source>
        <translation>Braille an %1 gesendet</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>%1: %2, the default.</source>
        <translation>%1: %2, die Vorgabe.</translation>
    </message>
    <message>
        <source>Lines per page</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of lines.</source>
        <translation> „%1“ ist keine Anzahl von Zeilen.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>Zeilenlänge</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of cells.</source>
        <translation> „%1“ ist keine Anzahl von Zellen.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n Zelle</numerusform>
            <numerusform>%n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle cannot be printed: no font on this computer draws the letters %1. Please install a font that has them and try again.</source>
        <translation>Das Rätsel kann nicht gedruckt werden: Keine Schrift auf diesem Computer zeichnet die Buchstaben %1. Bitte installieren Sie eine Schrift, die sie enthält, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Braille file saved: %1</source>
        <translation>Braille-Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <comment>the part after | is the pattern</comment>
        <translation>Textdateien (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>***Lexomir Word List:</source>
        <translation>***Lexomir-Wortliste:</translation>
    </message>
    <message>
        <source>***Lexomir Puzzle:</source>
        <translation>***Lexomir-Rätsel:</translation>
    </message>
    <message>
        <source>is at row %1, col %2</source>
        <comment>after a word of the solution</comment>
        <translation>steht in Zeile %1, Spalte %2</translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %n cells holds fewer than %1 columns of these letters. Please choose a longer braille line.</source>
        <translation>
            <numerusform>Das Rätsel ist zu breit für Ihre Brailleseite: Eine Zeile mit %n Zelle fasst weniger als %1 Spalten dieser Buchstaben. Bitte wählen Sie eine längere Braillezeile.</numerusform>
            <numerusform>Das Rätsel ist zu breit für Ihre Brailleseite: Eine Zeile mit %n Zellen fasst weniger als %1 Spalten dieser Buchstaben. Bitte wählen Sie eine längere Braillezeile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %1 cells holds at most %n columns of these letters. Please create a puzzle of %n columns or fewer and try again.</source>
        <translation>
            <numerusform>Das Rätsel ist zu breit für Ihre Brailleseite: Eine Zeile mit %1 Zellen fasst höchstens %n Spalte dieser Buchstaben. Bitte erstellen Sie ein Rätsel mit höchstens %n Spalte und versuchen Sie es erneut.</numerusform>
            <numerusform>Das Rätsel ist zu breit für Ihre Brailleseite: Eine Zeile mit %1 Zellen fasst höchstens %n Spalten dieser Buchstaben. Bitte erstellen Sie ein Rätsel mit höchstens %n Spalten und versuchen Sie es erneut.</numerusform>
        </translation>
    </message>
</context>
</TS>
