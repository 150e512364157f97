<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Board</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 υπόδειξη</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 υποδείξεις</translation>
    </message>
    <message>
        <source>You&apos;ve found all the words!</source>
        <translation>Βρήκατε όλες τις λέξεις!</translation>
    </message>
    <message>
        <source>A word starts at row %1, column %2</source>
        <translation>Μια λέξη αρχίζει στη γραμμή %1, στήλη %2</translation>
    </message>
    <message>
        <source>No %1 on the lines of the mark</source>
        <translation>Κανένα %1 στις γραμμές της σήμανσης</translation>
    </message>
    <message>
        <source> (on)</source>
        <translation> (ενεργό)</translation>
    </message>
    <message>
        <source> (off)</source>
        <translation> (ανενεργό)</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Χρειάστηκαν %1.</translation>
    </message>
    <message>
        <source>%1. %2 of %3 words found</source>
        <translation>%1. Βρέθηκαν %2 από %3 λέξεις</translation>
    </message>
    <message>
        <source>up</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>πάνω δεξιά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>κάτω δεξιά</translation>
    </message>
    <message>
        <source>down</source>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>κάτω αριστερά</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>πάνω αριστερά</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>απομένει 1 λέξη</translation>
    </message>
    <message numerus="yes">
        <source>%n words left</source>
        <translation>
            <numerusform>απομένει %n λέξη</numerusform>
            <numerusform>απομένουν %n λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a row and a column, for example 4, 10.</source>
        <translation>Πληκτρολογήστε μια γραμμή και μια στήλη, για παράδειγμα 4, 10.</translation>
    </message>
    <message>
        <source>Row must be 1 to %1.</source>
        <translation>Η γραμμή πρέπει να είναι από 1 έως %1.</translation>
    </message>
    <message>
        <source>Column must be 1 to %1.</source>
        <translation>Η στήλη πρέπει να είναι από 1 έως %1.</translation>
    </message>
    <message>
        <source>Letters at their normal size</source>
        <translation>Γράμματα σε κανονικό μέγεθος</translation>
    </message>
    <message>
        <source>Letters at their largest</source>
        <translation>Γράμματα στο μέγιστο μέγεθος</translation>
    </message>
    <message>
        <source>Letters %1%, their largest</source>
        <translation>Γράμματα %1%, το μέγιστο μέγεθος</translation>
    </message>
    <message>
        <source>Letters %1%</source>
        <translation>Γράμματα %1%</translation>
    </message>
    <message>
        <source>, found</source>
        <translation>, βρέθηκε</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, σημειωμένο</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, γραμμή %2, στήλη %3</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, στήλη %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, γραμμή %2</translation>
    </message>
    <message>
        <source>%1 found, %2 left</source>
        <translation>%1 βρέθηκε, απομένουν %2</translation>
    </message>
    <message>
        <source>All %1 words found in %2</source>
        <translation>Βρέθηκαν και οι %1 λέξεις σε %2</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 δευτερόλεπτο</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source> marked</source>
        <translation> σημειωμένο</translation>
    </message>
    <message>
        <source> found</source>
        <translation> βρέθηκε</translation>
    </message>
    <message>
        <source>No %1 in this puzzle</source>
        <translation>Κανένα %1 σε αυτό το κρυπτόλεξο</translation>
    </message>
    <message>
        <source>You didn&apos;t select any letters. Move to the first letter in the word you have found, and press spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified if you have correctly found a word, at which point it will be removed from the list of words that you must find. If you did not correctly find a word, a buzzer will notify you and you may continue searching through the puzzle and marking a new word.</source>
        <translation>Δεν επιλέξατε κανένα γράμμα. Μεταβείτε στο πρώτο γράμμα της λέξης που βρήκατε και πατήστε το πλήκτρο διαστήματος. Έπειτα μεταβείτε στο τελευταίο γράμμα της λέξης και πατήστε ξανά το πλήκτρο διαστήματος. Θα ειδοποιηθείτε αν βρήκατε σωστά μια λέξη· τότε θα αφαιρεθεί από τη λίστα των λέξεων που πρέπει να βρείτε. Αν δεν βρήκατε σωστά μια λέξη, θα σας ειδοποιήσει ένας βομβητής και μπορείτε να συνεχίσετε την αναζήτηση στο κρυπτόλεξο και να σημειώσετε μια νέα λέξη.</translation>
    </message>
    <message>
        <source>You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.</source>
        <translation>Δεν επιλέξατε έγκυρη λέξη. Επιτρέπονται μόνο κάθετες, οριζόντιες ή διαγώνιες επιλογές.</translation>
    </message>
    <message>
        <source>You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!</source>
        <translation>Βρήκατε όλες τις λέξεις! Μπράβο! Πατήστε Escape για να κλείσετε αυτό το κρυπτόλεξο ή χρησιμοποιήστε μια από τις επιλογές του μενού Κρυπτόλεξο για να το αποθηκεύσετε, να το εκτυπώσετε ή να το βγάλετε σε μπράιγ. Ευχαριστούμε που παίξατε!</translation>
    </message>
    <message>
        <source>Correct! You found the word %1!</source>
        <translation>Σωστά! Βρήκατε τη λέξη %1!</translation>
    </message>
    <message>
        <source>No word found there.</source>
        <translation>Δεν βρέθηκε λέξη εκεί.</translation>
    </message>
    <message>
        <source>You have as much time as necessary to complete this puzzle.</source>
        <translation>Έχετε όσο χρόνο χρειάζεστε για να ολοκληρώσετε αυτό το κρυπτόλεξο.</translation>
    </message>
    <message>
        <source>You&apos;ve spent more than your allowed time on this puzzle.</source>
        <translation>Έχετε ξεπεράσει τον επιτρεπόμενο χρόνο για αυτό το κρυπτόλεξο.</translation>
    </message>
    <message numerus="yes">
        <source>You only have %n seconds remaining!</source>
        <translation>
            <numerusform>Σας απομένει μόνο %n δευτερόλεπτο!</numerusform>
            <numerusform>Σας απομένουν μόνο %n δευτερόλεπτα!</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 minutes, %2 seconds remaining.</source>
        <translation>Υπόλοιπος χρόνος: %1 λεπ., %2 δευτ.</translation>
    </message>
    <message>
        <source>1 letter, %1</source>
        <translation>1 γράμμα, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters, %1</source>
        <translation>
            <numerusform>%n γράμμα, %1</numerusform>
            <numerusform>%n γράμματα, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>space</source>
        <translation>κενό</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>σημειωμένο</translation>
    </message>
    <message>
        <source>found</source>
        <translation>βρέθηκε</translation>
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
        <translation>Χρήση: lexomir [ΕΠΙΛΟΓΗ]
Κρυπτόλεξα που παίζονται με το πληκτρολόγιο και την ακοή, τυπώνονται ή
ανάγλυφα σε μπράιγ.

  --speech=auto|on|off  η δική φωνή του παιχνιδιού σε αυτή την εκτέλεση: μόνο όσο δεν
                        τρέχει αναγνώστης οθόνης (auto, η προεπιλογή), πάντα (on)
                        ή ποτέ (off)
  --lang=ΓΛΩΣΣΑ         η γλώσσα των κειμένων του παιχνιδιού σε αυτή την εκτέλεση (de,
                        el, es, fr, ru· en για τα αγγλικά), αντί για τη LANGUAGE ή τη
                        γλώσσα της επιφάνειας εργασίας
  --help                εμφάνιση αυτής της βοήθειας και έξοδος
  --version             εμφάνιση της έκδοσης και έξοδος

Στο κύριο μενού, τα βέλη πάνω και κάτω επιλέγουν και το Enter ανοίγει· το Escape
γυρίζει πίσω ή βγαίνει. Το F12 κλείνει και ανοίγει τη δική φωνή του παιχνιδιού, σε
κάθε παράθυρο. Σε ένα κρυπτόλεξο, το Alt+P ανοίγει το μενού του κρυπτόλεξου, που
ονομάζει κάθε εντολή και το πλήκτρο της. Η σελίδα εγχειριδίου (man 6 lexomir)
απαριθμεί όλα τα πλήκτρα.

Ρυθμίσεις: %1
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
Copyright 2026 Οι προγραμματιστές του Lexomir
Άδεια GPLv3+: GNU GPL έκδοση 3 ή νεότερη &lt;https://gnu.org/licenses/gpl.html&gt;.
Αυτό είναι ελεύθερο λογισμικό: είστε ελεύθεροι να το αλλάξετε και να το αναδιανείμετε.
ΔΕΝ ΥΠΑΡΧΕΙ ΚΑΜΙΑ ΕΓΓΥΗΣΗ, στον βαθμό που επιτρέπει ο νόμος.
</translation>
    </message>
    <message>
        <source>The option %1 takes a language code, as in --lang=de.</source>
        <translation>Η επιλογή %1 δέχεται έναν κωδικό γλώσσας, όπως στο --lang=de.</translation>
    </message>
    <message>
        <source>Unknown option %1. lexomir --help lists the options.</source>
        <translation>Άγνωστη επιλογή %1. Το lexomir --help απαριθμεί τις επιλογές.</translation>
    </message>
    <message>
        <source>lexomir takes no file or word, only options: %1. lexomir --help lists them.</source>
        <translation>Το lexomir δεν δέχεται αρχείο ή λέξη, μόνο επιλογές: %1. Το lexomir --help τις απαριθμεί.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>it is not a folder</source>
        <translation>δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>δεν ήταν δυνατό να δημιουργηθεί</translation>
    </message>
    <message>
        <source>There was an error starting the program: the folder for your word lists and sounds, %1, cannot be used (%2). The program will now exit.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την εκκίνηση του προγράμματος: ο φάκελος για τις λίστες λέξεων και τους ήχους σας, %1, δεν μπορεί να χρησιμοποιηθεί (%2). Το πρόγραμμα θα τερματιστεί τώρα.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>These stock files could not be copied into your folder for word lists and sounds, %1: %2.</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή αυτών των αρχείων που συνοδεύουν το παιχνίδι στον φάκελο για τις λίστες λέξεων και τους ήχους σας, %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameVoice</name>
    <message>
        <source>button</source>
        <translation>κουμπί</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>πλαίσιο ελέγχου</translation>
    </message>
    <message>
        <source>radio button</source>
        <translation>κουμπί επιλογής</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>πλαίσιο κειμένου</translation>
    </message>
    <message>
        <source>list</source>
        <translation>λίστα</translation>
    </message>
    <message>
        <source>table</source>
        <translation>πίνακας</translation>
    </message>
    <message>
        <source>combo box</source>
        <translation>σύνθετο πλαίσιο</translation>
    </message>
    <message>
        <source>spin box</source>
        <translation>πλαίσιο αριθμού</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>καρτέλα</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>ρυθμιστικό</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %1 από %2</translation>
    </message>
    <message>
        <source>Speech on</source>
        <translation>Ομιλία ενεργή</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Ομιλία ανενεργή</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>επιλεγμένο</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>μη επιλεγμένο</translation>
    </message>
    <message>
        <source>space</source>
        <translation>κενό</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>δεν ήταν δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>το %1 είναι %2</translation>
    </message>
    <message>
        <source>the folder %1 may not be written to</source>
        <translation>δεν επιτρέπεται η εγγραφή στον φάκελο %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>δεν ήταν δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a settings file may have</source>
        <translation>το %1 είναι μεγαλύτερο από τα %2 byte που επιτρέπονται σε ένα αρχείο ρυθμίσεων</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>το %1 δεν είναι αρχείο</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του %1</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη. Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Πληκτρολογήστε ένα όνομα για το αρχείο.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose an existing folder.</source>
        <translation>Ο φάκελος %1 δεν υπάρχει. Επιλέξτε έναν υπάρχοντα φάκελο.</translation>
    </message>
    <message>
        <source>The name %1 is too long for the file system. Please choose a shorter name.</source>
        <translation>Το όνομα %1 είναι πολύ μεγάλο για το σύστημα αρχείων. Επιλέξτε ένα μικρότερο όνομα.</translation>
    </message>
    <message>
        <source>The name %1 has a character the file system does not allow. Please choose another name.</source>
        <translation>Το όνομα %1 περιέχει χαρακτήρα που δεν επιτρέπει το σύστημα αρχείων. Επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <source>Saving in the folder %1.</source>
        <translation>Αποθήκευση στον φάκελο %1.</translation>
    </message>
    <message>
        <source>Now in the folder %1.</source>
        <translation>Τώρα στον φάκελο %1.</translation>
    </message>
    <message>
        <source>%1: the puzzle is written to the PDF file %2.</source>
        <translation>%1: το κρυπτόλεξο γράφεται στο αρχείο PDF %2.</translation>
    </message>
    <message>
        <source>%1, a braille queue: the puzzle is sent to it as braille.</source>
        <translation>%1, μια ουρά μπράιγ: το κρυπτόλεξο στέλνεται σε αυτήν σε μπράιγ.</translation>
    </message>
    <message>
        <source>%1, a printer: the braille pages are printed on it as text.</source>
        <translation>%1, ένας εκτυπωτής: οι σελίδες μπράιγ εκτυπώνονται σε αυτόν ως κείμενο.</translation>
    </message>
    <message>
        <source>%1, a printer: the puzzle is printed on it.</source>
        <translation>%1, ένας εκτυπωτής: το κρυπτόλεξο εκτυπώνεται σε αυτόν.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>%1 is a folder. Please choose a different file name.</source>
        <translation>Το %1 είναι φάκελος. Επιλέξτε άλλο όνομα αρχείου.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Speech on</source>
        <translation>Ομιλία ενεργή</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Ομιλία ανενεργή</translation>
    </message>
    <message>
        <source>%1, but it could not be remembered: %2.</source>
        <translation>%1, αλλά δεν ήταν δυνατό να αποθηκευτεί: %2.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Μετάβαση εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Μετάβαση στον γονικό φάκελο</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Δημιουργία ενός νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Αλλαγή σε προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Πλευρική στήλη</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Λίστα τοποθεσιών και σελιδοδεικτών</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Όνομα &amp;αρχείου:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Αποθή&amp;κευση</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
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
        <translation>Άκυ&amp;ρο</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Αποθή&amp;κευση</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Εκ&amp;τύπωση</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Εκτύπωση σε αρχείο (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Τοπικό αρχείο</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Εγγραφή αρχείου PDF</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Επιλογές &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Επιλογές &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Όλες οι σελίδες</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Αντίτυπα</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Εύρος εκτύπωσης</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Σελίδες από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Ορίστε σελίδες ή εύρη χωρισμένα με κόμματα. Ένα εύρος ορίζεται με δύο αριθμούς χωρισμένους με παύλα. Παράδειγμα: το 3,5-7,9 εκτυπώνει τις σελίδες 3, 5, 6, 7 και 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Σύνολο σελίδων:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ρυθμίσεις εξόδου</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Αντίτυπα:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Συρραφή</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντίστροφη σειρά</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Λειτουργία χρώματος</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμο</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Εκτύπωση διπλής όψης</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργή</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Βιβλιοδεσία στη μεγάλη πλευρά</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Βιβλιοδεσία στη μικρή πλευρά</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Εκτυπωτής</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Ό&amp;νομα:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Ιδιότητες</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Τοποθεσία:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Αρχείο ε&amp;ξόδου:</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>φάκελος, όχι αρχείο</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>σωλήνωση, όχι αρχείο</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>υποδοχή (socket), όχι αρχείο</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>συσκευή, όχι αρχείο</translation>
    </message>
    <message>
        <source>a link that leads to no file</source>
        <translation>σύνδεσμος που δεν οδηγεί σε κανένα αρχείο</translation>
    </message>
    <message numerus="yes">
        <source>a name longer than its folder allows (%n bytes)</source>
        <translation>
            <numerusform>όνομα μακρύτερο από όσο επιτρέπει ο φάκελός του (%n byte)</numerusform>
            <numerusform>όνομα μακρύτερο από όσο επιτρέπει ο φάκελός του (%n byte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Latin</source>
        <translation>λατινικά</translation>
    </message>
    <message>
        <source>uncontracted UEB</source>
        <translation>αγγλικό μπράιγ χωρίς συντμήσεις</translation>
    </message>
    <message>
        <source>Spanish braille</source>
        <translation>ισπανικό μπράιγ</translation>
    </message>
    <message>
        <source>French braille</source>
        <translation>γαλλικό μπράιγ</translation>
    </message>
    <message>
        <source>German braille</source>
        <translation>γερμανικό μπράιγ</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Greek braille</source>
        <translation>ελληνικό μπράιγ</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>κυριλλικά</translation>
    </message>
    <message>
        <source>Russian braille</source>
        <translation>ρωσικό μπράιγ</translation>
    </message>
    <message>
        <source>Ukrainian braille</source>
        <translation>ουκρανικό μπράιγ</translation>
    </message>
    <message>
        <source>Belarusian braille</source>
        <translation>λευκορωσικό μπράιγ</translation>
    </message>
    <message>
        <source>Bulgarian braille</source>
        <translation>βουλγαρικό μπράιγ</translation>
    </message>
    <message>
        <source>Serbian braille</source>
        <translation>σερβικό μπράιγ</translation>
    </message>
    <message>
        <source>Kazakh braille</source>
        <translation>καζακικό μπράιγ</translation>
    </message>
    <message>
        <source>Mongolian braille</source>
        <translation>μογγολικό μπράιγ</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>εβραϊκά</translation>
    </message>
    <message>
        <source>Hebrew braille</source>
        <translation>εβραϊκό μπράιγ</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>αραβικά</translation>
    </message>
    <message>
        <source>Arabic braille</source>
        <translation>αραβικό μπράιγ</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>αρμενικά</translation>
    </message>
    <message>
        <source>Armenian braille</source>
        <translation>αρμενικό μπράιγ</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>γεωργιανά</translation>
    </message>
    <message>
        <source>Georgian braille</source>
        <translation>γεωργιανό μπράιγ</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>ντεβαναγκάρι</translation>
    </message>
    <message>
        <source>Hindi braille</source>
        <translation>μπράιγ των χίντι</translation>
    </message>
    <message>
        <source>Han</source>
        <translation>κινεζικά ιδεογράμματα</translation>
    </message>
    <message>
        <source>Chinese braille</source>
        <translation>κινεζικό μπράιγ</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>χανγκούλ</translation>
    </message>
    <message>
        <source>Korean braille</source>
        <translation>κορεατικό μπράιγ</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ταϊλανδικά</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>χιραγκάνα</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>κατακάνα</translation>
    </message>
</context>
<context>
    <name>SpeechChoice</name>
    <message>
        <source>The option %1 takes auto, on or off, as in --speech=off.</source>
        <translation>Η επιλογή %1 δέχεται auto, on ή off, όπως στο --speech=off.</translation>
    </message>
</context>
<context>
    <name>TellingDialogs</name>
    <message>
        <source>OK button</source>
        <translation>κουμπί OK</translation>
    </message>
    <message>
        <source>No button</source>
        <translation>κουμπί Όχι</translation>
    </message>
    <message>
        <source>Yes button</source>
        <translation>κουμπί Ναι</translation>
    </message>
    <message>
        <source>edit, %1</source>
        <translation>πλαίσιο κειμένου, %1</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>it is marked as UTF-32 but is not all UTF-32</source>
        <translation>είναι σημειωμένη ως UTF-32 αλλά δεν είναι όλη σε UTF-32</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 but is not all UTF-16</source>
        <translation>είναι σημειωμένη ως UTF-16 αλλά δεν είναι όλη σε UTF-16</translation>
    </message>
    <message>
        <source>it holds bytes that are not text (a NUL byte, say), so it is not written in an encoding the game knows</source>
        <translation>περιέχει byte που δεν είναι κείμενο (ένα byte NUL, για παράδειγμα), άρα δεν είναι γραμμένη σε κωδικοποίηση που γνωρίζει το παιχνίδι</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Lexomir - Select Option</source>
        <translation>Lexomir - Επιλογή</translation>
    </message>
    <message>
        <source>Select Option</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>There was an error starting the program, please try again. The program will now exit.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την εκκίνηση του προγράμματος, δοκιμάστε ξανά. Το πρόγραμμα θα τερματιστεί τώρα.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Play a Puzzle</source>
        <translation>Παίξτε ένα κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Create Word List</source>
        <translation>Δημιουργία λίστας λέξεων</translation>
    </message>
    <message>
        <source>Edit Existing Word List</source>
        <translation>Επεξεργασία υπάρχουσας λίστας λέξεων</translation>
    </message>
    <message>
        <source>Count Word Lists</source>
        <translation>Καταμέτρηση λιστών λέξεων</translation>
    </message>
    <message numerus="yes">
        <source>You have a total of %n word lists.</source>
        <translation>
            <numerusform>Έχετε συνολικά %n λίστα λέξεων.</numerusform>
            <numerusform>Έχετε συνολικά %n λίστες λέξεων.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Lexomir - Enter Words</source>
        <translation>Lexomir - Εισαγωγή λέξεων</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Λέξη</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Αφαίρεση</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Λέξεις</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Αποθή&amp;κευση</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Άκυ&amp;ρο</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της λίστας λέξεων.</translation>
    </message>
    <message>
        <source>This word list can be played but not edited: %1. It was left as it is.</source>
        <translation>Με αυτή τη λίστα λέξεων μπορείτε να παίξετε, αλλά όχι να την επεξεργαστείτε: %1. Έμεινε όπως ήταν.</translation>
    </message>
    <message>
        <source>Editing the list %1</source>
        <translation>Επεξεργασία της λίστας %1</translation>
    </message>
    <message>
        <source>You have entered the maximum number of words</source>
        <translation>Έχετε εισαγάγει τον μέγιστο αριθμό λέξεων</translation>
    </message>
    <message>
        <source>You did not enter a word. Please enter a word into the edit box, then choose Add.</source>
        <translation>Δεν εισαγάγατε λέξη. Πληκτρολογήστε μια λέξη στο πλαίσιο κειμένου και επιλέξτε Προσθήκη.</translation>
    </message>
    <message>
        <source>This word is too long. Please enter a shorter word</source>
        <translation>Αυτή η λέξη είναι πολύ μεγάλη. Εισαγάγετε μια μικρότερη λέξη</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 προστέθηκε</translation>
    </message>
    <message>
        <source>Your word list is empty. There is nothing to remove.</source>
        <translation>Η λίστα λέξεών σας είναι κενή. Δεν υπάρχει τίποτα για αφαίρεση.</translation>
    </message>
    <message>
        <source>%1 removed, the list is empty</source>
        <translation>%1 αφαιρέθηκε, η λίστα είναι κενή</translation>
    </message>
    <message>
        <source>%1 removed, %2 selected</source>
        <translation>%1 αφαιρέθηκε, επιλέχθηκε %2</translation>
    </message>
    <message>
        <source>You have not entered any words into the word list. Please type some words into the edit box, and then choose save</source>
        <translation>Δεν εισαγάγατε λέξεις στη λίστα λέξεων. Πληκτρολογήστε μερικές λέξεις στο πλαίσιο κειμένου και επιλέξτε Αποθήκευση</translation>
    </message>
    <message>
        <source>Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Εισαγάγετε ένα όνομα για αυτή τη λίστα λέξεων, μόνο με γράμματα, αριθμούς και κενά</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Invalid word list name! Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Μη έγκυρο όνομα λίστας λέξεων! Εισαγάγετε ένα όνομα για αυτή τη λίστα λέξεων, μόνο με γράμματα, αριθμούς και κενά</translation>
    </message>
    <message>
        <source>Your word list could not be saved: it would be larger than the %1 bytes a word list may have, and could then not be read.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας λέξεών σας: θα ξεπερνούσε τα %1 byte που επιτρέπονται σε μια λίστα λέξεων και δεν θα μπορούσε μετά να διαβαστεί.</translation>
    </message>
    <message>
        <source>Your word list could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας λέξεών σας.</translation>
    </message>
    <message>
        <source>Your word list could not be saved: %1 is %2.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας λέξεών σας: το %1 είναι %2.</translation>
    </message>
    <message>
        <source>Your word list has been saved</source>
        <translation>Η λίστα λέξεών σας αποθηκεύτηκε</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Word List</source>
        <translation>Λίστα λέξεων</translation>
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
        <translation>Το κρυπτόλεξο που επιλέξατε είναι πολύ μεγάλο για αυτές τις ρυθμίσεις. Αλλάξτε τις ρυθμίσεις σε αυτή την οθόνη και δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.</source>
        <translation>Αυτή τη φορά δεν χώρεσαν όλες οι λέξεις στο κρυπτόλεξο. Μια νέα προσπάθεια ή ένα μεγαλύτερο πλέγμα ίσως πετύχει.</translation>
    </message>
    <message>
        <source>You must select at least one method of placing words, from horizontal, vertical, or diagonal</source>
        <translation>Πρέπει να επιλέξετε τουλάχιστον έναν τρόπο τοποθέτησης των λέξεων: οριζόντια, κάθετα ή διαγώνια</translation>
    </message>
    <message>
        <source>The word list could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της λίστας λέξεων.</translation>
    </message>
    <message>
        <source>Only the first 50 words of this list are used.</source>
        <translation>Χρησιμοποιούνται μόνο οι πρώτες 50 λέξεις αυτής της λίστας.</translation>
    </message>
    <message>
        <source>The word list is too large to be used.</source>
        <translation>Η λίστα λέξεων είναι πολύ μεγάλη για να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>Lines longer than any word a puzzle can hold are left out of this puzzle.</source>
        <translation>Οι γραμμές που είναι μεγαλύτερες από κάθε λέξη που χωρά ένα κρυπτόλεξο μένουν έξω από αυτό το κρυπτόλεξο.</translation>
    </message>
    <message>
        <source>This word list has no words to find in a puzzle. Please choose another list.</source>
        <translation>Αυτή η λίστα λέξεων δεν έχει λέξεις για εύρεση σε κρυπτόλεξο. Επιλέξτε άλλη λίστα.</translation>
    </message>
    <message>
        <source>Words of one letter cannot be marked on the board, so they are left out of this puzzle.</source>
        <translation>Οι λέξεις ενός γράμματος δεν μπορούν να σημειωθούν στο ταμπλό, γι&apos; αυτό μένουν έξω από αυτό το κρυπτόλεξο.</translation>
    </message>
    <message>
        <source>Lexomir - Set Options</source>
        <translation>Lexomir - Ορισμός επιλογών</translation>
    </message>
    <message>
        <source>&amp;Horizontal Words</source>
        <translation>Ορι&amp;ζόντιες λέξεις</translation>
    </message>
    <message>
        <source>&amp;Vertical Words</source>
        <translation>&amp;Κάθετες λέξεις</translation>
    </message>
    <message>
        <source>&amp;Diagonal Words</source>
        <translation>&amp;Διαγώνιες λέξεις</translation>
    </message>
    <message>
        <source>&amp;Hide Words</source>
        <translation>&amp;Απόκρυψη λέξεων</translation>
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
        <translation>Άκυ&amp;ρο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Rows of letters (%1)...</source>
        <translation>&amp;Γραμμές γραμμάτων (%1)...</translation>
    </message>
    <message>
        <source>&amp;Columns of letters (%1)...</source>
        <translation>&amp;Στήλες γραμμάτων (%1)...</translation>
    </message>
    <message>
        <source>&amp;Time Limit (%1)...</source>
        <translation>&amp;Χρονικό όριο (%1)...</translation>
    </message>
    <message>
        <source>Lexomir - Set Options - random list %1</source>
        <translation>Lexomir - Ορισμός επιλογών - τυχαία λίστα %1</translation>
    </message>
    <message>
        <source>How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Πόσες γραμμές γραμμάτων θέλετε στο κρυπτόλεξο; Η προεπιλογή είναι 20, το ελάχιστο 5 και το μέγιστο 50</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>Rows must be 5 to 50.</source>
        <translation>Οι γραμμές πρέπει να είναι από 5 έως 50.</translation>
    </message>
    <message>
        <source>How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Πόσες στήλες γραμμάτων θέλετε στο κρυπτόλεξο; Η προεπιλογή είναι 20, το ελάχιστο 5 και το μέγιστο 50</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
    <message>
        <source>Columns must be 5 to 50.</source>
        <translation>Οι στήλες πρέπει να είναι από 5 έως 50.</translation>
    </message>
    <message>
        <source>How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you have as much time as you want. The minimum you can set is 1, and maximum is 60.</source>
        <translation>Πόσα λεπτά θέλετε να έχετε για να ολοκληρώσετε το κρυπτόλεξο; Η προεπιλογή είναι 0, δηλαδή έχετε όσο χρόνο θέλετε. Το ελάχιστο είναι 1 και το μέγιστο 60.</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Χρονικό όριο</translation>
    </message>
    <message>
        <source>The time limit must be 0 to 60 minutes.</source>
        <translation>Το χρονικό όριο πρέπει να είναι από 0 έως 60 λεπτά.</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Brief Fin&amp;ds</source>
        <translation>&amp;Σύντομες ευρέσεις</translation>
    </message>
    <message>
        <source>Brief M&amp;oves</source>
        <translation>Σύντομες &amp;κινήσεις</translation>
    </message>
    <message>
        <source>&amp;Jumps Along the Mark</source>
        <translation>&amp;Άλματα κατά μήκος της σήμανσης</translation>
    </message>
    <message>
        <source>Stop the &amp;Clock at the Last Word</source>
        <translation>Σταμάτημα του &amp;ρολογιού στην τελευταία λέξη</translation>
    </message>
    <message>
        <source>No sound output: letters are spoken.</source>
        <translation>Δεν υπάρχει έξοδος ήχου: τα γράμματα εκφωνούνται.</translation>
    </message>
    <message>
        <source>&amp;Words To Find</source>
        <translation>&amp;Λέξεις προς εύρεση</translation>
    </message>
    <message>
        <source>&amp;Time Remaining</source>
        <translation>&amp;Υπόλοιπος χρόνος</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Απο&amp;θήκευση κρυπτόλεξου</translation>
    </message>
    <message>
        <source>&amp;Print Puzzle</source>
        <translation>&amp;Εκτύπωση κρυπτόλεξου</translation>
    </message>
    <message>
        <source>&amp;Braille Puzzle</source>
        <translation>Κρυπτόλεξο σε μπρά&amp;ιγ</translation>
    </message>
    <message>
        <source>Save Braille &amp;File...</source>
        <translation>Αποθήκευση αρ&amp;χείου μπράιγ...</translation>
    </message>
    <message>
        <source>&amp;Larger Letters</source>
        <translation>Με&amp;γαλύτερα γράμματα</translation>
    </message>
    <message>
        <source>S&amp;maller Letters</source>
        <translation>&amp;Μικρότερα γράμματα</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Κα&amp;νονικό μέγεθος</translation>
    </message>
    <message>
        <source>Where Am &amp;I</source>
        <translation>&amp;Πού βρίσκομαι</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>Επανάλη&amp;ψη</translation>
    </message>
    <message>
        <source>N&amp;eighbours</source>
        <translation>Γει&amp;τονικά κελιά</translation>
    </message>
    <message>
        <source>&amp;Go To Cell...</source>
        <translation>Μετά&amp;βαση σε κελί...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Υπόδει&amp;ξη</translation>
    </message>
    <message>
        <source>E&amp;xit Puzzle</source>
        <translation>Έξο&amp;δος από το κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Arrow keys move over the letters; spacebar marks the first and the last letter of a word.</source>
        <translation>Τα βελάκια μετακινούνται στα γράμματα· το πλήκτρο διαστήματος σημειώνει το πρώτο και το τελευταίο γράμμα μιας λέξης.</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, columns from 1 to %2.</source>
        <translation>Ποιο κελί; Πληκτρολογήστε τη γραμμή και τη στήλη του, για παράδειγμα 4, 10. Οι γραμμές είναι από 1 έως %1 και οι στήλες από 1 έως %2.</translation>
    </message>
    <message>
        <source>Go To Cell</source>
        <translation>Μετάβαση σε κελί</translation>
    </message>
    <message>
        <source>No mark to take back</source>
        <translation>Δεν υπάρχει σήμανση για αναίρεση</translation>
    </message>
    <message>
        <source>Mark taken back</source>
        <translation>Η σήμανση αναιρέθηκε</translation>
    </message>
    <message>
        <source>Really exit this word search?</source>
        <translation>Θέλετε πράγματι να κλείσετε αυτό το κρυπτόλεξο;</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Word List - Words Remaining</source>
        <translation>Λίστα λέξεων - λέξεις που απομένουν</translation>
    </message>
    <message>
        <source>Select Font Size for Printing</source>
        <translation>Επιλέξτε μέγεθος γραμματοσειράς για εκτύπωση</translation>
    </message>
    <message>
        <source>8 point</source>
        <translation>8 στιγμές</translation>
    </message>
    <message>
        <source>10 point</source>
        <translation>10 στιγμές</translation>
    </message>
    <message>
        <source>12 point</source>
        <translation>12 στιγμές</translation>
    </message>
    <message>
        <source>14 point</source>
        <translation>14 στιγμές</translation>
    </message>
    <message>
        <source>16 point</source>
        <translation>16 στιγμές</translation>
    </message>
    <message>
        <source>18 point</source>
        <translation>18 στιγμές</translation>
    </message>
    <message>
        <source>%1 by %2, 1 word</source>
        <translation>%1 επί %2, 1 λέξη</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %n words</source>
        <translation>
            <numerusform>%1 επί %2, %n λέξη</numerusform>
            <numerusform>%1 επί %2, %n λέξεις</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message numerus="yes">
        <source>%1 - %n words</source>
        <translation>
            <numerusform>%1 - %n λέξη</numerusform>
            <numerusform>%1 - %n λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Lexomir - Select Word List</source>
        <translation>Lexomir - Επιλογή λίστας λέξεων</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Λίστες λέξεων</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Άκυ&amp;ρο</translation>
    </message>
    <message>
        <source>No word lists are available. Please choose the Create Word List option first.</source>
        <translation>Δεν υπάρχουν διαθέσιμες λίστες λέξεων. Επιλέξτε πρώτα την επιλογή «Δημιουργία λίστας λέξεων».</translation>
    </message>
    <message>
        <source>Choose random list</source>
        <translation>Επιλογή τυχαίας λίστας</translation>
    </message>
    <message numerus="yes">
        <source>Counting the words of %n word lists.</source>
        <translation>
            <numerusform>Καταμέτρηση των λέξεων %n λίστας λέξεων.</numerusform>
            <numerusform>Καταμέτρηση των λέξεων %n λιστών λέξεων.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list of files is empty. There is nothing to remove.</source>
        <translation>Η λίστα αρχείων σας είναι κενή. Δεν υπάρχει τίποτα για αφαίρεση.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 word list?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τη λίστα λέξεων %1;</translation>
    </message>
    <message>
        <source>Delete Word List</source>
        <translation>Διαγραφή λίστας λέξεων</translation>
    </message>
    <message>
        <source>The word list could not be deleted.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή της λίστας λέξεων.</translation>
    </message>
    <message>
        <source>The word list was deleted.</source>
        <translation>Η λίστα λέξεων διαγράφηκε.</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Rows %1 to %2</source>
        <translation>Γραμμές %1 έως %2</translation>
    </message>
    <message>
        <source>Puzzle continued: rows %1 to %2</source>
        <translation>Συνέχεια κρυπτόλεξου: γραμμές %1 έως %2</translation>
    </message>
    <message>
        <source>Braille Files (*.brf)|*.brf</source>
        <comment>the part after | is the pattern</comment>
        <translation>Αρχεία μπράιγ (*.brf)|*.brf</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Κρυπτόλεξο</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Λίστα λέξεων</translation>
    </message>
    <message>
        <source>Puzzle Solution</source>
        <translation>Λύση του κρυπτόλεξου</translation>
    </message>
    <message>
        <source>down</source>
        <translation>προς τα κάτω</translation>
    </message>
    <message>
        <source>up</source>
        <translation>προς τα πάνω</translation>
    </message>
    <message>
        <source>right</source>
        <translation>προς τα δεξιά</translation>
    </message>
    <message>
        <source>left</source>
        <translation>προς τα αριστερά</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>κάτω δεξιά</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>κάτω αριστερά</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>πάνω δεξιά</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>πάνω αριστερά</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a word&apos;s place, then its direction</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Code: %1.</source>
        <translation>Κώδικας: %1.</translation>
    </message>
    <message>
        <source>%1 letters in %2</source>
        <translation>γράμματα (%1): %2</translation>
    </message>
    <message>
        <source>Capitals are not marked.</source>
        <translation>Τα κεφαλαία δεν σημειώνονται.</translation>
    </message>
    <message>
        <source>A full cell is a letter with no braille sign.</source>
        <translation>Ένα γεμάτο κελί είναι γράμμα χωρίς σύμβολο μπράιγ.</translation>
    </message>
    <message>
        <source>Words are hidden: one x for each letter.</source>
        <translation>Οι λέξεις είναι κρυμμένες: ένα x για κάθε γράμμα.</translation>
    </message>
    <message>
        <source>Grid letters are spaced.</source>
        <translation>Τα γράμματα του πλέγματος έχουν κενά ανάμεσά τους.</translation>
    </message>
    <message>
        <source>Grid letters stand side by side.</source>
        <translation>Τα γράμματα του πλέγματος είναι το ένα δίπλα στο άλλο.</translation>
    </message>
    <message>
        <source>Each grid row starts with its number.</source>
        <translation>Κάθε γραμμή του πλέγματος αρχίζει με τον αριθμό της.</translation>
    </message>
    <message>
        <source>Grid rows are not numbered.</source>
        <translation>Οι γραμμές του πλέγματος δεν είναι αριθμημένες.</translation>
    </message>
    <message>
        <source>Each further grid page names its rows.</source>
        <translation>Κάθε επόμενη σελίδα του πλέγματος αναφέρει τις γραμμές της.</translation>
    </message>
    <message>
        <source>The grid goes on over several pages.</source>
        <translation>Το πλέγμα συνεχίζεται σε πολλές σελίδες.</translation>
    </message>
    <message>
        <source>A letter of several cells widens its column.</source>
        <translation>Ένα γράμμα πολλών κελιών πλαταίνει τη στήλη του.</translation>
    </message>
    <message>
        <source>Digits keep their number sign.</source>
        <translation>Τα ψηφία κρατούν το σύμβολο αριθμού τους.</translation>
    </message>
    <message>
        <source>A mark in the grid is its own sign.</source>
        <translation>Ένα σημείο στίξης στο πλέγμα γράφεται με το δικό του σύμβολο.</translation>
    </message>
    <message>
        <source>Dots 45 before a letter mark its dialytika.</source>
        <translation>Οι κουκκίδες 45 πριν από ένα γράμμα σημειώνουν τα διαλυτικά του.</translation>
    </message>
    <message>
        <source>A final letter shares its plain letter&apos;s cell; only words hold final letters.</source>
        <translation>Ένα τελικό γράμμα έχει το κελί του απλού του γράμματος. Τελικά γράμματα έχουν μόνο οι λέξεις.</translation>
    </message>
    <message>
        <source>A divided word ends its line with dot 5.</source>
        <translation>Μια λέξη που χωρίζεται τελειώνει τη γραμμή της με την κουκκίδα 5.</translation>
    </message>
    <message>
        <source>Store word list in separate file? Choose yes to store word list in a different file, or no to store the word list along with the puzzle in the same file.</source>
        <translation>Αποθήκευση της λίστας λέξεων σε χωριστό αρχείο; Επιλέξτε Ναι για να αποθηκευτεί η λίστα λέξεων σε άλλο αρχείο ή Όχι για να αποθηκευτεί μαζί με το κρυπτόλεξο στο ίδιο αρχείο.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Do you want to print a solution page as well? The solution page specifies where in the puzzle the words can be found.</source>
        <translation>Θέλετε να τυπώσετε και μια σελίδα λύσης; Η σελίδα λύσης δείχνει πού βρίσκονται οι λέξεις στο κρυπτόλεξο.</translation>
    </message>
    <message>
        <source>Solution?</source>
        <translation>Λύση;</translation>
    </message>
    <message>
        <source>Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different printer, or choose a smaller font size.</source>
        <translation>Σφάλμα. Το κρυπτόλεξο δεν χωράει στη σελίδα. Κάντε το κρυπτόλεξο μικρότερο, χρησιμοποιήστε άλλον εκτυπωτή ή επιλέξτε μικρότερο μέγεθος γραμματοσειράς.</translation>
    </message>
    <message>
        <source>The puzzle cannot be put into braille: no braille table here writes the letters %1. Please choose a word list in another script.</source>
        <translation>Το κρυπτόλεξο δεν μπορεί να γραφτεί σε μπράιγ: κανένας πίνακας μπράιγ σε αυτόν τον υπολογιστή δεν γράφει τα γράμματα %1. Επιλέξτε μια λίστα λέξεων σε άλλη γραφή.</translation>
    </message>
    <message>
        <source>How many lines on your braille page? If you are unsure, try the default by pressing enter</source>
        <translation>Πόσες γραμμές έχει η σελίδα μπράιγ σας; Αν δεν είστε σίγουροι, δοκιμάστε την προεπιλογή πατώντας Enter</translation>
    </message>
    <message>
        <source>Lines Per Page</source>
        <translation>Γραμμές ανά σελίδα</translation>
    </message>
    <message>
        <source>What is your braille line length? If you are unsure, try the default by pressing enter</source>
        <translation>Ποιο είναι το μήκος της γραμμής μπράιγ σας; Αν δεν είστε σίγουροι, δοκιμάστε την προεπιλογή πατώντας Enter</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Μήκος γραμμής</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1. Please choose a different file name or folder and try again.</source>
        <translation>Σφάλμα. Το κρυπτόλεξο δεν αποθηκεύτηκε στο %1. Επιλέξτε άλλο όνομα αρχείου ή άλλον φάκελο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please choose a different file name or folder and try again.</source>
        <translation>Σφάλμα. Το κρυπτόλεξο δεν αποθηκεύτηκε στο %1: είναι %2 και έμεινε όπως ήταν. Επιλέξτε άλλο όνομα αρχείου ή άλλον φάκελο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed. Please check the printer and try again.</source>
        <translation>Σφάλμα. Το κρυπτόλεξο δεν τυπώθηκε. Ελέγξτε τον εκτυπωτή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed to the file %1, which was left as it was. Please choose a different file name or folder and try again.</source>
        <translation>Σφάλμα. Το κρυπτόλεξο δεν τυπώθηκε στο αρχείο %1, το οποίο έμεινε όπως ήταν. Επιλέξτε άλλο όνομα αρχείου ή άλλον φάκελο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Τυπώθηκε στο αρχείο %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Τυπώθηκε στον εκτυπωτή %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Τυπώθηκε</translation>
    </message>
    <message>
        <source>Braille sent to the braille queue</source>
        <translation>Το μπράιγ στάλθηκε στην ουρά μπράιγ</translation>
    </message>
    <message>
        <source>Braille sent to %1</source>
        <translation>Το μπράιγ στάλθηκε στο %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 και %2</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Αποθηκεύτηκε: %1 στον φάκελο %2</translation>
    </message>
    <message>
        <source>%1: %2, the default.</source>
        <translation>%1: %2, η προεπιλογή.</translation>
    </message>
    <message>
        <source>Lines per page</source>
        <translation>Γραμμές ανά σελίδα</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of lines.</source>
        <translation> Το «%1» δεν είναι αριθμός γραμμών.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>Μήκος γραμμής</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of cells.</source>
        <translation> Το «%1» δεν είναι αριθμός κελιών.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n κελί</numerusform>
            <numerusform>%n κελιά</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle cannot be printed: no font on this computer draws the letters %1. Please install a font that has them and try again.</source>
        <translation>Το κρυπτόλεξο δεν μπορεί να τυπωθεί: καμία γραμματοσειρά σε αυτόν τον υπολογιστή δεν σχεδιάζει τα γράμματα %1. Εγκαταστήστε μια γραμματοσειρά που τα έχει και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Braille file saved: %1</source>
        <translation>Το αρχείο μπράιγ αποθηκεύτηκε: %1</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <comment>the part after | is the pattern</comment>
        <translation>Αρχεία κειμένου (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>***Lexomir Word List:</source>
        <translation>***Λίστα λέξεων Lexomir:</translation>
    </message>
    <message>
        <source>***Lexomir Puzzle:</source>
        <translation>***Κρυπτόλεξο Lexomir:</translation>
    </message>
    <message>
        <source>is at row %1, col %2</source>
        <comment>after a word of the solution</comment>
        <translation>βρίσκεται στη γραμμή %1, στήλη %2</translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %n cells holds fewer than %1 columns of these letters. Please choose a longer braille line.</source>
        <translation>
            <numerusform>Το κρυπτόλεξο είναι πολύ φαρδύ για τη σελίδα μπράιγ σας: μια γραμμή %n κελιού χωράει λιγότερες από %1 στήλες αυτών των γραμμάτων. Επιλέξτε μεγαλύτερη γραμμή μπράιγ.</numerusform>
            <numerusform>Το κρυπτόλεξο είναι πολύ φαρδύ για τη σελίδα μπράιγ σας: μια γραμμή %n κελιών χωράει λιγότερες από %1 στήλες αυτών των γραμμάτων. Επιλέξτε μεγαλύτερη γραμμή μπράιγ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %1 cells holds at most %n columns of these letters. Please create a puzzle of %n columns or fewer and try again.</source>
        <translation>
            <numerusform>Το κρυπτόλεξο είναι πολύ φαρδύ για τη σελίδα μπράιγ σας: μια γραμμή %1 κελιών χωράει το πολύ %n στήλη αυτών των γραμμάτων. Δημιουργήστε ένα κρυπτόλεξο με το πολύ %n στήλη και δοκιμάστε ξανά.</numerusform>
            <numerusform>Το κρυπτόλεξο είναι πολύ φαρδύ για τη σελίδα μπράιγ σας: μια γραμμή %1 κελιών χωράει το πολύ %n στήλες αυτών των γραμμάτων. Δημιουργήστε ένα κρυπτόλεξο με %n στήλες ή λιγότερες και δοκιμάστε ξανά.</numerusform>
        </translation>
    </message>
</context>
</TS>
