<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 подсказка</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, подсказок: %1</translation>
    </message>
    <message>
        <source>You&apos;ve found all the words!</source>
        <translation>Вы нашли все слова!</translation>
    </message>
    <message>
        <source>A word starts at row %1, column %2</source>
        <translation>Слово начинается в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>No %1 on the lines of the mark</source>
        <translation>Нет буквы %1 на линиях отметки</translation>
    </message>
    <message>
        <source> (on)</source>
        <translation> (вкл.)</translation>
    </message>
    <message>
        <source> (off)</source>
        <translation> (выкл.)</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Потребовалось: %1.</translation>
    </message>
    <message>
        <source>%1. %2 of %3 words found</source>
        <translation>%1. Найдено слов: %2 из %3</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверху</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>вверху справа</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>внизу справа</translation>
    </message>
    <message>
        <source>down</source>
        <translation>внизу</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>внизу слева</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>вверху слева</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>осталось 1 слово</translation>
    </message>
    <message numerus="yes">
        <source>%n words left</source>
        <translation>
            <numerusform>осталось %n слово</numerusform>
            <numerusform>осталось %n слова</numerusform>
            <numerusform>осталось %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a row and a column, for example 4, 10.</source>
        <translation>Введите строку и столбец, например 4, 10.</translation>
    </message>
    <message>
        <source>Row must be 1 to %1.</source>
        <translation>Номер строки должен быть от 1 до %1.</translation>
    </message>
    <message>
        <source>Column must be 1 to %1.</source>
        <translation>Номер столбца должен быть от 1 до %1.</translation>
    </message>
    <message>
        <source>Letters at their normal size</source>
        <translation>Буквы обычного размера</translation>
    </message>
    <message>
        <source>Letters at their largest</source>
        <translation>Буквы максимального размера</translation>
    </message>
    <message>
        <source>Letters %1%, their largest</source>
        <translation>Буквы %1%, максимальный размер</translation>
    </message>
    <message>
        <source>Letters %1%</source>
        <translation>Буквы %1%</translation>
    </message>
    <message>
        <source>, found</source>
        <translation>, найдена</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, отмечена</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, столбец %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>%1 found, %2 left</source>
        <translation>%1 найдено, осталось: %2</translation>
    </message>
    <message>
        <source>All %1 words found in %2</source>
        <translation>Все слова (%1) найдены за %2</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source> marked</source>
        <translation> отмечена</translation>
    </message>
    <message>
        <source> found</source>
        <translation> найдена</translation>
    </message>
    <message>
        <source>No %1 in this puzzle</source>
        <translation>В этой головоломке нет буквы %1</translation>
    </message>
    <message>
        <source>You didn&apos;t select any letters. Move to the first letter in the word you have found, and press spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified if you have correctly found a word, at which point it will be removed from the list of words that you must find. If you did not correctly find a word, a buzzer will notify you and you may continue searching through the puzzle and marking a new word.</source>
        <translation>Вы не выбрали ни одной буквы. Перейдите к первой букве найденного слова и нажмите пробел. Затем перейдите к последней букве слова и снова нажмите пробел. Вам сообщат, если вы правильно нашли слово; тогда оно будет удалено из списка слов, которые нужно найти. Если слово найдено неправильно, прозвучит сигнал, и вы сможете продолжить поиск в головоломке и отметить новое слово.</translation>
    </message>
    <message>
        <source>You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.</source>
        <translation>Вы выбрали недопустимое слово. Разрешены только вертикальные, горизонтальные или диагональные выделения.</translation>
    </message>
    <message>
        <source>You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!</source>
        <translation>Вы нашли все слова! Отличная работа! Нажмите Escape, чтобы выйти из этой головоломки, или выберите в меню «Головоломка» сохранение, печать или вывод шрифтом Брайля. Спасибо за игру!</translation>
    </message>
    <message>
        <source>Correct! You found the word %1!</source>
        <translation>Верно! Вы нашли слово %1!</translation>
    </message>
    <message>
        <source>No word found there.</source>
        <translation>Здесь слово не найдено.</translation>
    </message>
    <message>
        <source>You have as much time as necessary to complete this puzzle.</source>
        <translation>У вас есть сколько угодно времени на эту головоломку.</translation>
    </message>
    <message>
        <source>You&apos;ve spent more than your allowed time on this puzzle.</source>
        <translation>Вы превысили отведённое на эту головоломку время.</translation>
    </message>
    <message numerus="yes">
        <source>You only have %n seconds remaining!</source>
        <translation>
            <numerusform>У вас осталась всего %n секунда!</numerusform>
            <numerusform>У вас осталось всего %n секунды!</numerusform>
            <numerusform>У вас осталось всего %n секунд!</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 minutes, %2 seconds remaining.</source>
        <translation>Осталось времени: %1 мин %2 с.</translation>
    </message>
    <message>
        <source>1 letter, %1</source>
        <translation>1 буква, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters, %1</source>
        <translation>
            <numerusform>%n буква, %1</numerusform>
            <numerusform>%n буквы, %1</numerusform>
            <numerusform>%n букв, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>space</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>отмечена</translation>
    </message>
    <message>
        <source>found</source>
        <translation>найдена</translation>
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
        <translation>Использование: lexomir [ПАРАМЕТР]
Головоломки «найди слово»: играются с клавиатуры и на слух, печатаются или
выдавливаются шрифтом Брайля.

  --speech=auto|on|off  собственная речь игры в этом запуске: только пока не работает
                        экранный диктор (auto, по умолчанию), всегда (on) или
                        никогда (off)
  --lang=ЯЗЫК           язык текстов игры в этом запуске (de, el, es, fr, ru; en —
                        английский) вместо LANGUAGE или языка рабочего стола
  --help                показать эту справку и выйти
  --version             показать версию и выйти

В главном меню стрелки вверх и вниз выбирают, Enter открывает; Escape возвращает
назад или выходит. F12 выключает и включает собственную речь игры в любом окне.
В головоломке Alt+P открывает меню головоломки, где названы все команды и их
клавиши. Страница руководства (man 6 lexomir) перечисляет все клавиши.

Настройки: %1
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
Copyright 2026 Разработчики Lexomir
Лицензия GPLv3+: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: вы можете изменять и распространять её.
НЕТ НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>The option %1 takes a language code, as in --lang=de.</source>
        <translation>Параметр %1 принимает код языка, например --lang=de.</translation>
    </message>
    <message>
        <source>Unknown option %1. lexomir --help lists the options.</source>
        <translation>Неизвестный параметр %1. lexomir --help перечисляет параметры.</translation>
    </message>
    <message>
        <source>lexomir takes no file or word, only options: %1. lexomir --help lists them.</source>
        <translation>lexomir не принимает ни файлов, ни слов, только параметры: %1. lexomir --help перечисляет их.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>её не удалось создать</translation>
    </message>
    <message>
        <source>There was an error starting the program: the folder for your word lists and sounds, %1, cannot be used (%2). The program will now exit.</source>
        <translation>При запуске программы произошла ошибка: папку для ваших списков слов и звуков, %1, нельзя использовать (%2). Сейчас программа завершит работу.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>These stock files could not be copied into your folder for word lists and sounds, %1: %2.</source>
        <translation>Не удалось скопировать эти стандартные файлы в вашу папку для списков слов и звуков, %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameVoice</name>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>флажок</translation>
    </message>
    <message>
        <source>radio button</source>
        <translation>переключатель</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>поле ввода</translation>
    </message>
    <message>
        <source>list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>table</source>
        <translation>таблица</translation>
    </message>
    <message>
        <source>combo box</source>
        <translation>поле со списком</translation>
    </message>
    <message>
        <source>spin box</source>
        <translation>счётчик</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>вкладка</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>ползунок</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %1 из %2</translation>
    </message>
    <message>
        <source>Speech on</source>
        <translation>Речь включена</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Речь выключена</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>отмечено</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не отмечено</translation>
    </message>
    <message>
        <source>space</source>
        <translation>пробел</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>the folder %1 may not be written to</source>
        <translation>запись в папку %1 запрещена</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a settings file may have</source>
        <translation>%1 больше допустимого размера файла настроек (%2 байт)</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>не удалось прочитать %1</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Введите имя файла.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose an existing folder.</source>
        <translation>Папка %1 не существует. Выберите существующую папку.</translation>
    </message>
    <message>
        <source>The name %1 is too long for the file system. Please choose a shorter name.</source>
        <translation>Имя %1 слишком длинное для файловой системы. Выберите имя покороче.</translation>
    </message>
    <message>
        <source>The name %1 has a character the file system does not allow. Please choose another name.</source>
        <translation>Имя %1 содержит символ, недопустимый в файловой системе. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Saving in the folder %1.</source>
        <translation>Сохранение в папку %1.</translation>
    </message>
    <message>
        <source>Now in the folder %1.</source>
        <translation>Текущая папка: %1.</translation>
    </message>
    <message>
        <source>%1: the puzzle is written to the PDF file %2.</source>
        <translation>%1: головоломка записывается в PDF-файл %2.</translation>
    </message>
    <message>
        <source>%1, a braille queue: the puzzle is sent to it as braille.</source>
        <translation>%1, очередь печати Брайля: головоломка отправляется в неё шрифтом Брайля.</translation>
    </message>
    <message>
        <source>%1, a printer: the braille pages are printed on it as text.</source>
        <translation>%1, принтер: страницы Брайля печатаются на нём как текст.</translation>
    </message>
    <message>
        <source>%1, a printer: the puzzle is printed on it.</source>
        <translation>%1, принтер: головоломка печатается на нём.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>%1 is a folder. Please choose a different file name.</source>
        <translation>%1 — это папка. Выберите другое имя файла.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Speech on</source>
        <translation>Речь включена</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Речь выключена</translation>
    </message>
    <message>
        <source>%1, but it could not be remembered: %2.</source>
        <translation>%1, но запомнить это не удалось: %2.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Вернуться в предыдущую папку</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Перейти в следующую папку</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительскую папку</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Показать в виде списка</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Показать подробный вид</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Список мест и закладок</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлов:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печать в файл (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальный файл</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Запись в файл PDF</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Параметры &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Параметры &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Все страницы</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Страницы с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Укажите страницы или диапазоны через запятую. Диапазон задаётся двумя числами через дефис. Например, 3,5-7,9 печатает страницы 3, 5, 6, 7 и 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Набор страниц:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Параметры вывода</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Число копий:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>В обратном порядке</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Двусторонняя печать</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключена</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Переплёт по длинному краю</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Переплёт по короткому краю</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Выходной &amp;файл:</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>канал, а не файл</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>сокет, а не файл</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>устройство, а не файл</translation>
    </message>
    <message>
        <source>a link that leads to no file</source>
        <translation>ссылка, которая не ведёт ни к какому файлу</translation>
    </message>
    <message numerus="yes">
        <source>a name longer than its folder allows (%n bytes)</source>
        <translation>
            <numerusform>имя длиннее, чем допускает его папка (%n байт)</numerusform>
            <numerusform>имя длиннее, чем допускает его папка (%n байта)</numerusform>
            <numerusform>имя длиннее, чем допускает его папка (%n байт)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Latin</source>
        <translation>латиница</translation>
    </message>
    <message>
        <source>uncontracted UEB</source>
        <translation>UEB без сокращений</translation>
    </message>
    <message>
        <source>Spanish braille</source>
        <translation>испанский шрифт Брайля</translation>
    </message>
    <message>
        <source>French braille</source>
        <translation>французский шрифт Брайля</translation>
    </message>
    <message>
        <source>German braille</source>
        <translation>немецкий шрифт Брайля</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>греческое письмо</translation>
    </message>
    <message>
        <source>Greek braille</source>
        <translation>греческий шрифт Брайля</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кириллица</translation>
    </message>
    <message>
        <source>Russian braille</source>
        <translation>русский шрифт Брайля</translation>
    </message>
    <message>
        <source>Ukrainian braille</source>
        <translation>украинский шрифт Брайля</translation>
    </message>
    <message>
        <source>Belarusian braille</source>
        <translation>белорусский шрифт Брайля</translation>
    </message>
    <message>
        <source>Bulgarian braille</source>
        <translation>болгарский шрифт Брайля</translation>
    </message>
    <message>
        <source>Serbian braille</source>
        <translation>сербский шрифт Брайля</translation>
    </message>
    <message>
        <source>Kazakh braille</source>
        <translation>казахский шрифт Брайля</translation>
    </message>
    <message>
        <source>Mongolian braille</source>
        <translation>монгольский шрифт Брайля</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>еврейское письмо</translation>
    </message>
    <message>
        <source>Hebrew braille</source>
        <translation>еврейский шрифт Брайля</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабское письмо</translation>
    </message>
    <message>
        <source>Arabic braille</source>
        <translation>арабский шрифт Брайля</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>армянское письмо</translation>
    </message>
    <message>
        <source>Armenian braille</source>
        <translation>армянский шрифт Брайля</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>грузинское письмо</translation>
    </message>
    <message>
        <source>Georgian braille</source>
        <translation>грузинский шрифт Брайля</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>деванагари</translation>
    </message>
    <message>
        <source>Hindi braille</source>
        <translation>шрифт Брайля хинди</translation>
    </message>
    <message>
        <source>Han</source>
        <translation>китайские иероглифы</translation>
    </message>
    <message>
        <source>Chinese braille</source>
        <translation>китайский шрифт Брайля</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>хангыль</translation>
    </message>
    <message>
        <source>Korean braille</source>
        <translation>корейский шрифт Брайля</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>тайское письмо</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>хирагана</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>катакана</translation>
    </message>
</context>
<context>
    <name>SpeechChoice</name>
    <message>
        <source>The option %1 takes auto, on or off, as in --speech=off.</source>
        <translation>Параметр %1 принимает auto, on или off, например --speech=off.</translation>
    </message>
</context>
<context>
    <name>TellingDialogs</name>
    <message>
        <source>OK button</source>
        <translation>кнопка ОК</translation>
    </message>
    <message>
        <source>No button</source>
        <translation>кнопка Нет</translation>
    </message>
    <message>
        <source>Yes button</source>
        <translation>кнопка Да</translation>
    </message>
    <message>
        <source>edit, %1</source>
        <translation>поле ввода, %1</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>it is marked as UTF-32 but is not all UTF-32</source>
        <translation>он помечен как UTF-32, но не весь записан в UTF-32</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 but is not all UTF-16</source>
        <translation>он помечен как UTF-16, но не весь записан в UTF-16</translation>
    </message>
    <message>
        <source>it holds bytes that are not text (a NUL byte, say), so it is not written in an encoding the game knows</source>
        <translation>он содержит байты, которые не являются текстом (например, байт NUL), поэтому записан не в той кодировке, которую знает игра</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Lexomir - Select Option</source>
        <translation>Lexomir - Выбор действия</translation>
    </message>
    <message>
        <source>Select Option</source>
        <translation>Выбор действия</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>There was an error starting the program, please try again. The program will now exit.</source>
        <translation>При запуске программы произошла ошибка, попробуйте ещё раз. Сейчас программа завершит работу.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Play a Puzzle</source>
        <translation>Играть в головоломку</translation>
    </message>
    <message>
        <source>Create Word List</source>
        <translation>Создать список слов</translation>
    </message>
    <message>
        <source>Edit Existing Word List</source>
        <translation>Изменить существующий список слов</translation>
    </message>
    <message>
        <source>Count Word Lists</source>
        <translation>Подсчитать списки слов</translation>
    </message>
    <message numerus="yes">
        <source>You have a total of %n word lists.</source>
        <translation>
            <numerusform>Всего у вас %n список слов.</numerusform>
            <numerusform>Всего у вас %n списка слов.</numerusform>
            <numerusform>Всего у вас %n списков слов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Lexomir - Enter Words</source>
        <translation>Lexomir - Ввод слов</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>Не удалось открыть список слов.</translation>
    </message>
    <message>
        <source>This word list can be played but not edited: %1. It was left as it is.</source>
        <translation>В этот список слов можно играть, но его нельзя изменить: %1. Он оставлен без изменений.</translation>
    </message>
    <message>
        <source>Editing the list %1</source>
        <translation>Изменение списка %1</translation>
    </message>
    <message>
        <source>You have entered the maximum number of words</source>
        <translation>Вы ввели максимальное число слов</translation>
    </message>
    <message>
        <source>You did not enter a word. Please enter a word into the edit box, then choose Add.</source>
        <translation>Вы не ввели слово. Введите слово в поле ввода и выберите «Добавить».</translation>
    </message>
    <message>
        <source>This word is too long. Please enter a shorter word</source>
        <translation>Это слово слишком длинное. Введите слово покороче</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 добавлено</translation>
    </message>
    <message>
        <source>Your word list is empty. There is nothing to remove.</source>
        <translation>Ваш список слов пуст. Удалять нечего.</translation>
    </message>
    <message>
        <source>%1 removed, the list is empty</source>
        <translation>%1 удалено, список пуст</translation>
    </message>
    <message>
        <source>%1 removed, %2 selected</source>
        <translation>%1 удалено, выбрано %2</translation>
    </message>
    <message>
        <source>You have not entered any words into the word list. Please type some words into the edit box, and then choose save</source>
        <translation>Вы не ввели ни одного слова в список слов. Введите несколько слов в поле ввода и выберите «Сохранить»</translation>
    </message>
    <message>
        <source>Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Введите название этого списка слов, используя только буквы, цифры и пробелы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Invalid word list name! Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Недопустимое название списка слов! Введите название этого списка слов, используя только буквы, цифры и пробелы</translation>
    </message>
    <message>
        <source>Your word list could not be saved: it would be larger than the %1 bytes a word list may have, and could then not be read.</source>
        <translation>Не удалось сохранить ваш список слов: он превысил бы допустимый размер списка слов (%1 байт) и тогда не смог бы быть прочитан.</translation>
    </message>
    <message>
        <source>Your word list could not be saved.</source>
        <translation>Не удалось сохранить ваш список слов.</translation>
    </message>
    <message>
        <source>Your word list could not be saved: %1 is %2.</source>
        <translation>Не удалось сохранить ваш список слов: %1 — %2.</translation>
    </message>
    <message>
        <source>Your word list has been saved</source>
        <translation>Ваш список слов сохранён</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Word List</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>The puzzle you have chosen is too big for these credentials. Please modify the settings on this screen, and try again</source>
        <translation>Выбранная головоломка слишком велика для этих настроек. Измените настройки в этом окне и попробуйте снова</translation>
    </message>
    <message>
        <source>The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.</source>
        <translation>На этот раз не удалось разместить в головоломке все слова. Может помочь новая попытка или сетка побольше.</translation>
    </message>
    <message>
        <source>You must select at least one method of placing words, from horizontal, vertical, or diagonal</source>
        <translation>Нужно выбрать хотя бы один способ размещения слов: по горизонтали, по вертикали или по диагонали</translation>
    </message>
    <message>
        <source>The word list could not be read.</source>
        <translation>Не удалось прочитать список слов.</translation>
    </message>
    <message>
        <source>Only the first 50 words of this list are used.</source>
        <translation>Используются только первые 50 слов этого списка.</translation>
    </message>
    <message>
        <source>The word list is too large to be used.</source>
        <translation>Список слов слишком велик для использования.</translation>
    </message>
    <message>
        <source>Lines longer than any word a puzzle can hold are left out of this puzzle.</source>
        <translation>Строки длиннее любого слова, которое может вместить головоломка, в эту головоломку не включены.</translation>
    </message>
    <message>
        <source>This word list has no words to find in a puzzle. Please choose another list.</source>
        <translation>В этом списке нет слов, которые можно искать в головоломке. Выберите другой список.</translation>
    </message>
    <message>
        <source>Words of one letter cannot be marked on the board, so they are left out of this puzzle.</source>
        <translation>Слова из одной буквы нельзя отметить на поле, поэтому они не включены в эту головоломку.</translation>
    </message>
    <message>
        <source>Lexomir - Set Options</source>
        <translation>Lexomir - Настройка параметров</translation>
    </message>
    <message>
        <source>&amp;Horizontal Words</source>
        <translation>&amp;Горизонтальные слова</translation>
    </message>
    <message>
        <source>&amp;Vertical Words</source>
        <translation>&amp;Вертикальные слова</translation>
    </message>
    <message>
        <source>&amp;Diagonal Words</source>
        <translation>&amp;Диагональные слова</translation>
    </message>
    <message>
        <source>&amp;Hide Words</source>
        <translation>С&amp;крыть слова</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Rows of letters (%1)...</source>
        <translation>&amp;Строки букв (%1)...</translation>
    </message>
    <message>
        <source>&amp;Columns of letters (%1)...</source>
        <translation>Стол&amp;бцы букв (%1)...</translation>
    </message>
    <message>
        <source>&amp;Time Limit (%1)...</source>
        <translation>Лими&amp;т времени (%1)...</translation>
    </message>
    <message>
        <source>Lexomir - Set Options - random list %1</source>
        <translation>Lexomir - Настройка параметров - случайный список %1</translation>
    </message>
    <message>
        <source>How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Сколько строк букв должно быть в головоломке? По умолчанию 20, минимум 5, максимум 50</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Rows must be 5 to 50.</source>
        <translation>Число строк должно быть от 5 до 50.</translation>
    </message>
    <message>
        <source>How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>Сколько столбцов букв должно быть в головоломке? По умолчанию 20, минимум 5, максимум 50</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Columns must be 5 to 50.</source>
        <translation>Число столбцов должно быть от 5 до 50.</translation>
    </message>
    <message>
        <source>How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you have as much time as you want. The minimum you can set is 1, and maximum is 60.</source>
        <translation>Сколько минут вы хотите иметь на решение головоломки? По умолчанию 0 — времени сколько угодно. Минимум 1, максимум 60.</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Лимит времени</translation>
    </message>
    <message>
        <source>The time limit must be 0 to 60 minutes.</source>
        <translation>Лимит времени должен быть от 0 до 60 минут.</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Brief Fin&amp;ds</source>
        <translation>Краткие &amp;находки</translation>
    </message>
    <message>
        <source>Brief M&amp;oves</source>
        <translation>Краткие &amp;ходы</translation>
    </message>
    <message>
        <source>&amp;Jumps Along the Mark</source>
        <translation>&amp;Прыжки вдоль отметки</translation>
    </message>
    <message>
        <source>Stop the &amp;Clock at the Last Word</source>
        <translation>&amp;Остановить часы на последнем слове</translation>
    </message>
    <message>
        <source>No sound output: letters are spoken.</source>
        <translation>Нет вывода звука: буквы произносятся вслух.</translation>
    </message>
    <message>
        <source>&amp;Words To Find</source>
        <translation>&amp;Слова для поиска</translation>
    </message>
    <message>
        <source>&amp;Time Remaining</source>
        <translation>Оставшееся &amp;время</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Сохранить &amp;головоломку</translation>
    </message>
    <message>
        <source>&amp;Print Puzzle</source>
        <translation>Пе&amp;чать головоломки</translation>
    </message>
    <message>
        <source>&amp;Braille Puzzle</source>
        <translation>Головоломка шрифтом &amp;Брайля</translation>
    </message>
    <message>
        <source>Save Braille &amp;File...</source>
        <translation>Сохранить &amp;файл Брайля...</translation>
    </message>
    <message>
        <source>&amp;Larger Letters</source>
        <translation>Буквы &amp;крупнее</translation>
    </message>
    <message>
        <source>S&amp;maller Letters</source>
        <translation>Буквы &amp;мельче</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Обычный &amp;размер</translation>
    </message>
    <message>
        <source>Where Am &amp;I</source>
        <translation>Где &amp;я</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>Пов&amp;торить</translation>
    </message>
    <message>
        <source>N&amp;eighbours</source>
        <translation>Сосе&amp;ди</translation>
    </message>
    <message>
        <source>&amp;Go To Cell...</source>
        <translation>Перейти к кл&amp;етке...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подска&amp;зка</translation>
    </message>
    <message>
        <source>E&amp;xit Puzzle</source>
        <translation>Выйти из голово&amp;ломки</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Arrow keys move over the letters; spacebar marks the first and the last letter of a word.</source>
        <translation>Клавиши со стрелками перемещают по буквам; пробел отмечает первую и последнюю букву слова.</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, columns from 1 to %2.</source>
        <translation>Какая клетка? Введите её строку и столбец, например 4, 10. Строки — от 1 до %1, столбцы — от 1 до %2.</translation>
    </message>
    <message>
        <source>Go To Cell</source>
        <translation>Перейти к клетке</translation>
    </message>
    <message>
        <source>No mark to take back</source>
        <translation>Нет отметки для отмены</translation>
    </message>
    <message>
        <source>Mark taken back</source>
        <translation>Отметка отменена</translation>
    </message>
    <message>
        <source>Really exit this word search?</source>
        <translation>Действительно выйти из этой головоломки?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Word List - Words Remaining</source>
        <translation>Список слов — оставшиеся слова</translation>
    </message>
    <message>
        <source>Select Font Size for Printing</source>
        <translation>Выберите размер шрифта для печати</translation>
    </message>
    <message>
        <source>8 point</source>
        <translation>8 пт</translation>
    </message>
    <message>
        <source>10 point</source>
        <translation>10 пт</translation>
    </message>
    <message>
        <source>12 point</source>
        <translation>12 пт</translation>
    </message>
    <message>
        <source>14 point</source>
        <translation>14 пт</translation>
    </message>
    <message>
        <source>16 point</source>
        <translation>16 пт</translation>
    </message>
    <message>
        <source>18 point</source>
        <translation>18 пт</translation>
    </message>
    <message>
        <source>%1 by %2, 1 word</source>
        <translation>%1 на %2, 1 слово</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %n words</source>
        <translation>
            <numerusform>%1 на %2, %n слово</numerusform>
            <numerusform>%1 на %2, %n слова</numerusform>
            <numerusform>%1 на %2, %n слов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message numerus="yes">
        <source>%1 - %n words</source>
        <translation>
            <numerusform>%1 - %n слово</numerusform>
            <numerusform>%1 - %n слова</numerusform>
            <numerusform>%1 - %n слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Lexomir - Select Word List</source>
        <translation>Lexomir - Выбор списка слов</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Списки слов</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>No word lists are available. Please choose the Create Word List option first.</source>
        <translation>Нет ни одного списка слов. Сначала выберите «Создать список слов».</translation>
    </message>
    <message>
        <source>Choose random list</source>
        <translation>Выбрать случайный список</translation>
    </message>
    <message numerus="yes">
        <source>Counting the words of %n word lists.</source>
        <translation>
            <numerusform>Подсчёт слов в %n списке слов.</numerusform>
            <numerusform>Подсчёт слов в %n списках слов.</numerusform>
            <numerusform>Подсчёт слов в %n списках слов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list of files is empty. There is nothing to remove.</source>
        <translation>Ваш список файлов пуст. Удалять нечего.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 word list?</source>
        <translation>Вы действительно хотите удалить список слов %1?</translation>
    </message>
    <message>
        <source>Delete Word List</source>
        <translation>Удаление списка слов</translation>
    </message>
    <message>
        <source>The word list could not be deleted.</source>
        <translation>Не удалось удалить список слов.</translation>
    </message>
    <message>
        <source>The word list was deleted.</source>
        <translation>Список слов удалён.</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Rows %1 to %2</source>
        <translation>Строки с %1 по %2</translation>
    </message>
    <message>
        <source>Puzzle continued: rows %1 to %2</source>
        <translation>Продолжение головоломки: строки с %1 по %2</translation>
    </message>
    <message>
        <source>Braille Files (*.brf)|*.brf</source>
        <comment>the part after | is the pattern</comment>
        <translation>Файлы Брайля (*.brf)|*.brf</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Puzzle Solution</source>
        <translation>Решение головоломки</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>вниз вправо</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>вниз влево</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>вверх вправо</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>вверх влево</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a word&apos;s place, then its direction</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Code: %1.</source>
        <translation>Система: %1.</translation>
    </message>
    <message>
        <source>%1 letters in %2</source>
        <translation>буквы (%1): %2</translation>
    </message>
    <message>
        <source>Capitals are not marked.</source>
        <translation>Заглавные буквы не обозначены.</translation>
    </message>
    <message>
        <source>A full cell is a letter with no braille sign.</source>
        <translation>Полная клетка — буква, у которой нет знака Брайля.</translation>
    </message>
    <message>
        <source>Words are hidden: one x for each letter.</source>
        <translation>Слова скрыты: по одному x на каждую букву.</translation>
    </message>
    <message>
        <source>Grid letters are spaced.</source>
        <translation>Буквы сетки разделены пробелами.</translation>
    </message>
    <message>
        <source>Grid letters stand side by side.</source>
        <translation>Буквы сетки стоят вплотную.</translation>
    </message>
    <message>
        <source>Each grid row starts with its number.</source>
        <translation>Каждая строка сетки начинается со своего номера.</translation>
    </message>
    <message>
        <source>Grid rows are not numbered.</source>
        <translation>Строки сетки не пронумерованы.</translation>
    </message>
    <message>
        <source>Each further grid page names its rows.</source>
        <translation>Каждая следующая страница сетки называет свои строки.</translation>
    </message>
    <message>
        <source>The grid goes on over several pages.</source>
        <translation>Сетка занимает несколько страниц.</translation>
    </message>
    <message>
        <source>A letter of several cells widens its column.</source>
        <translation>Буква из нескольких клеток расширяет свой столбец.</translation>
    </message>
    <message>
        <source>Digits keep their number sign.</source>
        <translation>Цифры сохраняют свой цифровой знак.</translation>
    </message>
    <message>
        <source>A mark in the grid is its own sign.</source>
        <translation>Знак препинания в сетке пишется своим собственным знаком.</translation>
    </message>
    <message>
        <source>Dots 45 before a letter mark its dialytika.</source>
        <translation>Точки 45 перед буквой обозначают её диалитику.</translation>
    </message>
    <message>
        <source>A final letter shares its plain letter&apos;s cell; only words hold final letters.</source>
        <translation>Конечная форма буквы пишется клеткой обычной буквы; конечные формы есть только в словах.</translation>
    </message>
    <message>
        <source>A divided word ends its line with dot 5.</source>
        <translation>Перенесённое слово заканчивает строку точкой 5.</translation>
    </message>
    <message>
        <source>Store word list in separate file? Choose yes to store word list in a different file, or no to store the word list along with the puzzle in the same file.</source>
        <translation>Сохранить список слов в отдельном файле? Выберите «Да», чтобы сохранить список слов в другом файле, или «Нет», чтобы сохранить его вместе с головоломкой в одном файле.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Do you want to print a solution page as well? The solution page specifies where in the puzzle the words can be found.</source>
        <translation>Напечатать также страницу с решением? На странице с решением указано, где в головоломке находятся слова.</translation>
    </message>
    <message>
        <source>Solution?</source>
        <translation>Решение?</translation>
    </message>
    <message>
        <source>Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different printer, or choose a smaller font size.</source>
        <translation>Ошибка. Головоломка не помещается на странице. Уменьшите головоломку, выберите другой принтер или шрифт меньшего размера.</translation>
    </message>
    <message>
        <source>The puzzle cannot be put into braille: no braille table here writes the letters %1. Please choose a word list in another script.</source>
        <translation>Головоломку нельзя перевести в шрифт Брайля: ни одна таблица Брайля на этом компьютере не записывает буквы %1. Выберите список слов в другой письменности.</translation>
    </message>
    <message>
        <source>How many lines on your braille page? If you are unsure, try the default by pressing enter</source>
        <translation>Сколько строк на вашей брайлевской странице? Если не уверены, попробуйте значение по умолчанию, нажав Enter</translation>
    </message>
    <message>
        <source>Lines Per Page</source>
        <translation>Строк на странице</translation>
    </message>
    <message>
        <source>What is your braille line length? If you are unsure, try the default by pressing enter</source>
        <translation>Какова длина вашей брайлевской строки? Если не уверены, попробуйте значение по умолчанию, нажав Enter</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Длина строки</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1. Please choose a different file name or folder and try again.</source>
        <translation>Ошибка. Не удалось сохранить головоломку в %1. Выберите другое имя файла или другую папку и попробуйте снова.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please choose a different file name or folder and try again.</source>
        <translation>Ошибка. Не удалось сохранить головоломку в %1: это %2; там ничего не изменено. Выберите другое имя файла или другую папку и попробуйте снова.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed. Please check the printer and try again.</source>
        <translation>Ошибка. Не удалось напечатать головоломку. Проверьте принтер и попробуйте снова.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed to the file %1, which was left as it was. Please choose a different file name or folder and try again.</source>
        <translation>Ошибка. Не удалось напечатать головоломку в файл %1; он оставлен без изменений. Выберите другое имя файла или другую папку и попробуйте снова.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Напечатано в файл %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Напечатано на принтере %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Напечатано</translation>
    </message>
    <message>
        <source>Braille sent to the braille queue</source>
        <translation>Текст Брайля отправлен в очередь печати Брайля</translation>
    </message>
    <message>
        <source>Braille sent to %1</source>
        <translation>Текст Брайля отправлен на %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Сохранено: %1 в папке %2</translation>
    </message>
    <message>
        <source>%1: %2, the default.</source>
        <translation>%1: %2, значение по умолчанию.</translation>
    </message>
    <message>
        <source>Lines per page</source>
        <translation>Строк на странице</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of lines.</source>
        <translation> «%1» — не число строк.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>Длина строки</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of cells.</source>
        <translation> «%1» — не число клеток.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n клетка</numerusform>
            <numerusform>%n клетки</numerusform>
            <numerusform>%n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle cannot be printed: no font on this computer draws the letters %1. Please install a font that has them and try again.</source>
        <translation>Головоломку нельзя напечатать: ни один шрифт на этом компьютере не рисует буквы %1. Установите шрифт, в котором они есть, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Braille file saved: %1</source>
        <translation>Файл Брайля сохранён: %1</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <comment>the part after | is the pattern</comment>
        <translation>Текстовые файлы (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>***Lexomir Word List:</source>
        <translation>***Список слов Lexomir:</translation>
    </message>
    <message>
        <source>***Lexomir Puzzle:</source>
        <translation>***Головоломка Lexomir:</translation>
    </message>
    <message>
        <source>is at row %1, col %2</source>
        <comment>after a word of the solution</comment>
        <translation>— строка %1, столбец %2</translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %n cells holds fewer than %1 columns of these letters. Please choose a longer braille line.</source>
        <translation>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку из %n клетки помещается меньше %1 столбцов этих букв. Выберите более длинную брайлевскую строку.</numerusform>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку из %n клеток помещается меньше %1 столбцов этих букв. Выберите более длинную брайлевскую строку.</numerusform>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку из %n клеток помещается меньше %1 столбцов этих букв. Выберите более длинную брайлевскую строку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %1 cells holds at most %n columns of these letters. Please create a puzzle of %n columns or fewer and try again.</source>
        <translation>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку длиной %1 кл. помещается не более %n столбца этих букв. Создайте головоломку не более чем из %n столбца и попробуйте снова.</numerusform>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку длиной %1 кл. помещается не более %n столбцов этих букв. Создайте головоломку не более чем из %n столбцов и попробуйте снова.</numerusform>
            <numerusform>Головоломка слишком широка для вашей брайлевской страницы: в строку длиной %1 кл. помещается не более %n столбцов этих букв. Создайте головоломку не более чем из %n столбцов и попробуйте снова.</numerusform>
        </translation>
    </message>
</context>
</TS>
