<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 pista</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 pistas</translation>
    </message>
    <message>
        <source>You&apos;ve found all the words!</source>
        <translation>¡Ha encontrado todas las palabras!</translation>
    </message>
    <message>
        <source>A word starts at row %1, column %2</source>
        <translation>Una palabra empieza en la fila %1, columna %2</translation>
    </message>
    <message>
        <source>No %1 on the lines of the mark</source>
        <translation>No hay ninguna %1 en las líneas de la marca</translation>
    </message>
    <message>
        <source> (on)</source>
        <translation> (activado)</translation>
    </message>
    <message>
        <source> (off)</source>
        <translation> (desactivado)</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Ha tardado %1.</translation>
    </message>
    <message>
        <source>%1. %2 of %3 words found</source>
        <translation>%1. %2 de %3 palabras encontradas</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>queda 1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%n words left</source>
        <translation>
            <numerusform>queda %n palabra</numerusform>
            <numerusform>quedan %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a row and a column, for example 4, 10.</source>
        <translation>Escriba una fila y una columna, por ejemplo 4, 10.</translation>
    </message>
    <message>
        <source>Row must be 1 to %1.</source>
        <translation>La fila debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Column must be 1 to %1.</source>
        <translation>La columna debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Letters at their normal size</source>
        <translation>Letras a su tamaño normal</translation>
    </message>
    <message>
        <source>Letters at their largest</source>
        <translation>Letras a su tamaño máximo</translation>
    </message>
    <message>
        <source>Letters %1%, their largest</source>
        <translation>Letras al %1 %, su tamaño máximo</translation>
    </message>
    <message>
        <source>Letters %1%</source>
        <translation>Letras al %1 %</translation>
    </message>
    <message>
        <source>, found</source>
        <translation>, encontrada</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marcada</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>%1 found, %2 left</source>
        <translation>%1 encontrada, quedan %2</translation>
    </message>
    <message>
        <source>All %1 words found in %2</source>
        <translation>Las %1 palabras encontradas en %2</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source> marked</source>
        <translation> marcada</translation>
    </message>
    <message>
        <source> found</source>
        <translation> encontrada</translation>
    </message>
    <message>
        <source>No %1 in this puzzle</source>
        <translation>No hay ninguna %1 en esta sopa de letras</translation>
    </message>
    <message>
        <source>You didn&apos;t select any letters. Move to the first letter in the word you have found, and press spacebar. Then, move to the last letter of the word, and press spacebar again. You will be notified if you have correctly found a word, at which point it will be removed from the list of words that you must find. If you did not correctly find a word, a buzzer will notify you and you may continue searching through the puzzle and marking a new word.</source>
        <translation>No ha seleccionado ninguna letra. Vaya a la primera letra de la palabra que ha encontrado y pulse la barra espaciadora. Luego vaya a la última letra de la palabra y vuelva a pulsar la barra espaciadora. Se le avisará si ha encontrado correctamente una palabra, y entonces se quitará de la lista de palabras que debe encontrar. Si no ha encontrado correctamente una palabra, un zumbido se lo avisará y podrá seguir buscando en la sopa de letras y marcar una nueva palabra.</translation>
    </message>
    <message>
        <source>You have not selected a valid word. Only vertical, horizontal, or diagonal selections are allowed.</source>
        <translation>No ha seleccionado una palabra válida. Solo se permiten selecciones verticales, horizontales o diagonales.</translation>
    </message>
    <message>
        <source>You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!</source>
        <translation>¡Ha encontrado todas las palabras! ¡Buen trabajo! Pulse Escape para salir de esta sopa de letras, o use una de las opciones del menú Sopa de letras para guardarla, imprimirla o pasarla a braille. ¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Correct! You found the word %1!</source>
        <translation>¡Correcto! ¡Ha encontrado la palabra %1!</translation>
    </message>
    <message>
        <source>No word found there.</source>
        <translation>No hay ninguna palabra ahí.</translation>
    </message>
    <message>
        <source>You have as much time as necessary to complete this puzzle.</source>
        <translation>Tiene todo el tiempo que necesite para completar esta sopa de letras.</translation>
    </message>
    <message>
        <source>You&apos;ve spent more than your allowed time on this puzzle.</source>
        <translation>Ha superado el tiempo permitido para esta sopa de letras.</translation>
    </message>
    <message numerus="yes">
        <source>You only have %n seconds remaining!</source>
        <translation>
            <numerusform>¡Solo le queda %n segundo!</numerusform>
            <numerusform>¡Solo le quedan %n segundos!</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 minutes, %2 seconds remaining.</source>
        <translation>Tiempo restante: %1 min, %2 s.</translation>
    </message>
    <message>
        <source>1 letter, %1</source>
        <translation>1 letra, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n letters, %1</source>
        <translation>
            <numerusform>%n letra, %1</numerusform>
            <numerusform>%n letras, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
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
        <translation>Uso: lexomir [OPCIÓN]
Sopas de letras que se juegan con el teclado y el oído, se imprimen o se gofran en
braille.

  --speech=auto|on|off  la voz propia del juego en esta partida: solo mientras no
                        funcione ningún lector de pantalla (auto, la opción
                        predeterminada), siempre (on) o nunca (off)
  --lang=IDIOMA         el idioma de los textos del juego en esta partida (de, el, es,
                        fr, ru; en para inglés), en lugar de LANGUAGE o del idioma
                        del escritorio
  --help                mostrar esta ayuda y salir
  --version             mostrar la versión y salir

En el menú principal, Arriba y Abajo eligen e Intro abre; Escape vuelve atrás o sale.
F12 apaga y enciende la voz propia del juego, en todas las ventanas. En una sopa de
letras, Alt+P abre el menú de la sopa de letras, que nombra cada orden y su tecla.
La página del manual (man 6 lexomir) enumera todas las teclas.

Configuración: %1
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
Copyright 2026 Los desarrolladores de Lexomir
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permite la ley.
</translation>
    </message>
    <message>
        <source>The option %1 takes a language code, as in --lang=de.</source>
        <translation>La opción %1 requiere un código de idioma, como en --lang=de.</translation>
    </message>
    <message>
        <source>Unknown option %1. lexomir --help lists the options.</source>
        <translation>Opción desconocida %1. lexomir --help enumera las opciones.</translation>
    </message>
    <message>
        <source>lexomir takes no file or word, only options: %1. lexomir --help lists them.</source>
        <translation>lexomir no admite archivos ni palabras, solo opciones: %1. lexomir --help las enumera.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>no se ha podido crear</translation>
    </message>
    <message>
        <source>There was an error starting the program: the folder for your word lists and sounds, %1, cannot be used (%2). The program will now exit.</source>
        <translation>Se ha producido un error al iniciar el programa: no se puede usar la carpeta de sus listas de palabras y sonidos, %1 (%2). El programa se cerrará ahora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>These stock files could not be copied into your folder for word lists and sounds, %1: %2.</source>
        <translation>No se han podido copiar estos archivos de serie en su carpeta de listas de palabras y sonidos, %1: %2.</translation>
    </message>
</context>
<context>
    <name>GameVoice</name>
    <message>
        <source>button</source>
        <translation>botón</translation>
    </message>
    <message>
        <source>check box</source>
        <translation>casilla de verificación</translation>
    </message>
    <message>
        <source>radio button</source>
        <translation>botón de opción</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>cuadro de edición</translation>
    </message>
    <message>
        <source>list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>combo box</source>
        <translation>cuadro combinado</translation>
    </message>
    <message>
        <source>spin box</source>
        <translation>cuadro numérico</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>pestaña</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>control deslizante</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %1 de %2</translation>
    </message>
    <message>
        <source>Speech on</source>
        <translation>Voz activada</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Voz desactivada</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>no marcada</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
</context>
<context>
    <name>KeptSettings</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>the folder %1 may not be written to</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se ha podido escribir %1</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes a settings file may have</source>
        <translation>%1 supera los %2 bytes que puede tener un archivo de ajustes</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>no se ha podido leer %1</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Escriba un nombre para el archivo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Please choose an existing folder.</source>
        <translation>La carpeta %1 no existe. Elija una carpeta existente.</translation>
    </message>
    <message>
        <source>The name %1 is too long for the file system. Please choose a shorter name.</source>
        <translation>El nombre %1 es demasiado largo para el sistema de archivos. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>The name %1 has a character the file system does not allow. Please choose another name.</source>
        <translation>El nombre %1 tiene un carácter que el sistema de archivos no permite. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Saving in the folder %1.</source>
        <translation>Se guarda en la carpeta %1.</translation>
    </message>
    <message>
        <source>Now in the folder %1.</source>
        <translation>Ahora en la carpeta %1.</translation>
    </message>
    <message>
        <source>%1: the puzzle is written to the PDF file %2.</source>
        <translation>%1: la sopa de letras se escribe en el archivo PDF %2.</translation>
    </message>
    <message>
        <source>%1, a braille queue: the puzzle is sent to it as braille.</source>
        <translation>%1, una cola braille: la sopa de letras se envía a ella en braille.</translation>
    </message>
    <message>
        <source>%1, a printer: the braille pages are printed on it as text.</source>
        <translation>%1, una impresora: las páginas braille se imprimen en ella como texto.</translation>
    </message>
    <message>
        <source>%1, a printer: the puzzle is printed on it.</source>
        <translation>%1, una impresora: la sopa de letras se imprime en ella.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>%1 is a folder. Please choose a different file name.</source>
        <translation>%1 es una carpeta. Elija otro nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Speech on</source>
        <translation>Voz activada</translation>
    </message>
    <message>
        <source>Speech off</source>
        <translation>Voz desactivada</translation>
    </message>
    <message>
        <source>%1, but it could not be remembered: %2.</source>
        <translation>%1, pero no se ha podido guardar: %2.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver a la carpeta anterior</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir a la carpeta siguiente</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar a la vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a la vista detallada</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir en un archivo (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Escribir un archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Páginas desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indique páginas o intervalos separados por comas. Un intervalo se indica con dos números separados por un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Conjunto de páginas:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encuadernación por el borde largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encuadernación por el borde corto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Archivo de salida:</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a pipe, not a file</source>
        <translation>una tubería, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>a link that leads to no file</source>
        <translation>un enlace que no lleva a ningún archivo</translation>
    </message>
    <message numerus="yes">
        <source>a name longer than its folder allows (%n bytes)</source>
        <translation>
            <numerusform>un nombre más largo de lo que permite su carpeta (%n byte)</numerusform>
            <numerusform>un nombre más largo de lo que permite su carpeta (%n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Latin</source>
        <translation>latino</translation>
    </message>
    <message>
        <source>uncontracted UEB</source>
        <translation>UEB sin contracciones</translation>
    </message>
    <message>
        <source>Spanish braille</source>
        <translation>braille español</translation>
    </message>
    <message>
        <source>French braille</source>
        <translation>braille francés</translation>
    </message>
    <message>
        <source>German braille</source>
        <translation>braille alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>griego</translation>
    </message>
    <message>
        <source>Greek braille</source>
        <translation>braille griego</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cirílico</translation>
    </message>
    <message>
        <source>Russian braille</source>
        <translation>braille ruso</translation>
    </message>
    <message>
        <source>Ukrainian braille</source>
        <translation>braille ucraniano</translation>
    </message>
    <message>
        <source>Belarusian braille</source>
        <translation>braille bielorruso</translation>
    </message>
    <message>
        <source>Bulgarian braille</source>
        <translation>braille búlgaro</translation>
    </message>
    <message>
        <source>Serbian braille</source>
        <translation>braille serbio</translation>
    </message>
    <message>
        <source>Kazakh braille</source>
        <translation>braille kazajo</translation>
    </message>
    <message>
        <source>Mongolian braille</source>
        <translation>braille mongol</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hebreo</translation>
    </message>
    <message>
        <source>Hebrew braille</source>
        <translation>braille hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>árabe</translation>
    </message>
    <message>
        <source>Arabic braille</source>
        <translation>braille árabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>armenio</translation>
    </message>
    <message>
        <source>Armenian braille</source>
        <translation>braille armenio</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>georgiano</translation>
    </message>
    <message>
        <source>Georgian braille</source>
        <translation>braille georgiano</translation>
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
        <translation>han</translation>
    </message>
    <message>
        <source>Chinese braille</source>
        <translation>braille chino</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>hangul</translation>
    </message>
    <message>
        <source>Korean braille</source>
        <translation>braille coreano</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>tailandés</translation>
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
        <translation>La opción %1 admite auto, on u off, como en --speech=off.</translation>
    </message>
</context>
<context>
    <name>TellingDialogs</name>
    <message>
        <source>OK button</source>
        <translation>botón Aceptar</translation>
    </message>
    <message>
        <source>No button</source>
        <translation>botón No</translation>
    </message>
    <message>
        <source>Yes button</source>
        <translation>botón Sí</translation>
    </message>
    <message>
        <source>edit, %1</source>
        <translation>cuadro de edición, %1</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>it is marked as UTF-32 but is not all UTF-32</source>
        <translation>está marcada como UTF-32, pero no está toda en UTF-32</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 but is not all UTF-16</source>
        <translation>está marcada como UTF-16, pero no está toda en UTF-16</translation>
    </message>
    <message>
        <source>it holds bytes that are not text (a NUL byte, say), so it is not written in an encoding the game knows</source>
        <translation>contiene bytes que no son texto (un byte NUL, por ejemplo), así que no está escrita en una codificación que el juego conozca</translation>
    </message>
</context>
<context>
    <name>frmChoose</name>
    <message>
        <source>Lexomir - Select Option</source>
        <translation>Lexomir - Elegir una opción</translation>
    </message>
    <message>
        <source>Select Option</source>
        <translation>Elegir una opción</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>There was an error starting the program, please try again. The program will now exit.</source>
        <translation>Se ha producido un error al iniciar el programa; vuelva a intentarlo. El programa se cerrará ahora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Play a Puzzle</source>
        <translation>Jugar una sopa de letras</translation>
    </message>
    <message>
        <source>Create Word List</source>
        <translation>Crear lista de palabras</translation>
    </message>
    <message>
        <source>Edit Existing Word List</source>
        <translation>Editar lista de palabras existente</translation>
    </message>
    <message>
        <source>Count Word Lists</source>
        <translation>Contar listas de palabras</translation>
    </message>
    <message numerus="yes">
        <source>You have a total of %n word lists.</source>
        <translation>
            <numerusform>Tiene un total de %n lista de palabras.</numerusform>
            <numerusform>Tiene un total de %n listas de palabras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Lexomir - Enter Words</source>
        <translation>Lexomir - Escribir palabras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>No se ha podido abrir la lista de palabras.</translation>
    </message>
    <message>
        <source>This word list can be played but not edited: %1. It was left as it is.</source>
        <translation>Con esta lista de palabras se puede jugar, pero no editarla: %1. Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Editing the list %1</source>
        <translation>Edición de la lista %1</translation>
    </message>
    <message>
        <source>You have entered the maximum number of words</source>
        <translation>Ha escrito el número máximo de palabras</translation>
    </message>
    <message>
        <source>You did not enter a word. Please enter a word into the edit box, then choose Add.</source>
        <translation>No ha escrito ninguna palabra. Escriba una palabra en el cuadro de edición y elija Añadir.</translation>
    </message>
    <message>
        <source>This word is too long. Please enter a shorter word</source>
        <translation>Esta palabra es demasiado larga. Escriba una palabra más corta</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadida</translation>
    </message>
    <message>
        <source>Your word list is empty. There is nothing to remove.</source>
        <translation>Su lista de palabras está vacía. No hay nada que quitar.</translation>
    </message>
    <message>
        <source>%1 removed, the list is empty</source>
        <translation>%1 quitada, la lista está vacía</translation>
    </message>
    <message>
        <source>%1 removed, %2 selected</source>
        <translation>%1 quitada, %2 seleccionada</translation>
    </message>
    <message>
        <source>You have not entered any words into the word list. Please type some words into the edit box, and then choose save</source>
        <translation>No ha escrito ninguna palabra en la lista de palabras. Escriba algunas palabras en el cuadro de edición y elija Guardar</translation>
    </message>
    <message>
        <source>Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>Escriba un nombre para esta lista de palabras, usando solo letras, números y espacios</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid word list name! Please enter a name for this word list, using only letters, numbers, and spaces</source>
        <translation>¡Nombre de lista de palabras no válido! Escriba un nombre para esta lista de palabras, usando solo letras, números y espacios</translation>
    </message>
    <message>
        <source>Your word list could not be saved: it would be larger than the %1 bytes a word list may have, and could then not be read.</source>
        <translation>No se ha podido guardar su lista de palabras: superaría los %1 bytes que puede tener una lista de palabras y luego no se podría leer.</translation>
    </message>
    <message>
        <source>Your word list could not be saved.</source>
        <translation>No se ha podido guardar su lista de palabras.</translation>
    </message>
    <message>
        <source>Your word list could not be saved: %1 is %2.</source>
        <translation>No se ha podido guardar su lista de palabras: %1 es %2.</translation>
    </message>
    <message>
        <source>Your word list has been saved</source>
        <translation>Su lista de palabras se ha guardado</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>The puzzle you have chosen is too big for these credentials. Please modify the settings on this screen, and try again</source>
        <translation>La sopa de letras elegida es demasiado grande para estos ajustes. Cambie los ajustes de esta pantalla y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The words could not all be placed in the puzzle this time. Trying again, or a larger grid, may work.</source>
        <translation>Esta vez no se han podido colocar todas las palabras en la sopa de letras. Puede funcionar si lo intenta de nuevo o con una cuadrícula más grande.</translation>
    </message>
    <message>
        <source>You must select at least one method of placing words, from horizontal, vertical, or diagonal</source>
        <translation>Debe elegir al menos una forma de colocar las palabras: horizontal, vertical o diagonal</translation>
    </message>
    <message>
        <source>The word list could not be read.</source>
        <translation>No se ha podido leer la lista de palabras.</translation>
    </message>
    <message>
        <source>Only the first 50 words of this list are used.</source>
        <translation>Solo se usan las 50 primeras palabras de esta lista.</translation>
    </message>
    <message>
        <source>The word list is too large to be used.</source>
        <translation>La lista de palabras es demasiado grande para usarla.</translation>
    </message>
    <message>
        <source>Lines longer than any word a puzzle can hold are left out of this puzzle.</source>
        <translation>Las líneas más largas que cualquier palabra que quepa en una sopa de letras se dejan fuera de esta.</translation>
    </message>
    <message>
        <source>This word list has no words to find in a puzzle. Please choose another list.</source>
        <translation>Esta lista de palabras no tiene palabras para buscar en una sopa de letras. Elija otra lista.</translation>
    </message>
    <message>
        <source>Words of one letter cannot be marked on the board, so they are left out of this puzzle.</source>
        <translation>Las palabras de una sola letra no se pueden marcar en el tablero, así que se dejan fuera de esta sopa de letras.</translation>
    </message>
    <message>
        <source>Lexomir - Set Options</source>
        <translation>Lexomir - Establecer opciones</translation>
    </message>
    <message>
        <source>&amp;Horizontal Words</source>
        <translation>Palabras &amp;horizontales</translation>
    </message>
    <message>
        <source>&amp;Vertical Words</source>
        <translation>Palabras &amp;verticales</translation>
    </message>
    <message>
        <source>&amp;Diagonal Words</source>
        <translation>Palabras &amp;diagonales</translation>
    </message>
    <message>
        <source>&amp;Hide Words</source>
        <translation>&amp;Ocultar palabras</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Rows of letters (%1)...</source>
        <translation>&amp;Filas de letras (%1)...</translation>
    </message>
    <message>
        <source>&amp;Columns of letters (%1)...</source>
        <translation>&amp;Columnas de letras (%1)...</translation>
    </message>
    <message>
        <source>&amp;Time Limit (%1)...</source>
        <translation>&amp;Tiempo límite (%1)...</translation>
    </message>
    <message>
        <source>Lexomir - Set Options - random list %1</source>
        <translation>Lexomir - Establecer opciones - lista al azar %1</translation>
    </message>
    <message>
        <source>How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>¿Cuántas filas de letras quiere en la sopa de letras? El valor predeterminado es 20, el mínimo 5 y el máximo 50</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Rows must be 5 to 50.</source>
        <translation>Las filas deben estar entre 5 y 50.</translation>
    </message>
    <message>
        <source>How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, and maximum is 50</source>
        <translation>¿Cuántas columnas de letras quiere en la sopa de letras? El valor predeterminado es 20, el mínimo 5 y el máximo 50</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Columns must be 5 to 50.</source>
        <translation>Las columnas deben estar entre 5 y 50.</translation>
    </message>
    <message>
        <source>How many minutes would you like to have to complete the puzzle? The default is 0, meaning that you have as much time as you want. The minimum you can set is 1, and maximum is 60.</source>
        <translation>¿Cuántos minutos quiere tener para completar la sopa de letras? El valor predeterminado es 0, es decir, tiene todo el tiempo que quiera. El mínimo es 1 y el máximo 60.</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>The time limit must be 0 to 60 minutes.</source>
        <translation>El tiempo límite debe estar entre 0 y 60 minutos.</translation>
    </message>
</context>
<context>
    <name>frmSearch</name>
    <message>
        <source>Brief Fin&amp;ds</source>
        <translation>Hall&amp;azgos breves</translation>
    </message>
    <message>
        <source>Brief M&amp;oves</source>
        <translation>M&amp;ovimientos breves</translation>
    </message>
    <message>
        <source>&amp;Jumps Along the Mark</source>
        <translation>Saltos a lo largo de la mar&amp;ca</translation>
    </message>
    <message>
        <source>Stop the &amp;Clock at the Last Word</source>
        <translation>Parar el relo&amp;j en la última palabra</translation>
    </message>
    <message>
        <source>No sound output: letters are spoken.</source>
        <translation>Sin salida de sonido: las letras se dicen en voz alta.</translation>
    </message>
    <message>
        <source>&amp;Words To Find</source>
        <translation>&amp;Palabras por encontrar</translation>
    </message>
    <message>
        <source>&amp;Time Remaining</source>
        <translation>&amp;Tiempo restante</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>&amp;Guardar la sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Print Puzzle</source>
        <translation>I&amp;mprimir la sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Braille Puzzle</source>
        <translation>Sopa de letras en &amp;braille</translation>
    </message>
    <message>
        <source>Save Braille &amp;File...</source>
        <translation>Guardar arc&amp;hivo braille...</translation>
    </message>
    <message>
        <source>&amp;Larger Letters</source>
        <translation>&amp;Letras más grandes</translation>
    </message>
    <message>
        <source>S&amp;maller Letters</source>
        <translation>Letras más pe&amp;queñas</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>Where Am &amp;I</source>
        <translation>¿&amp;Dónde estoy?</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>N&amp;eighbours</source>
        <translation>Celdas &amp;vecinas</translation>
    </message>
    <message>
        <source>&amp;Go To Cell...</source>
        <translation>&amp;Ir a la celda...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pi&amp;sta</translation>
    </message>
    <message>
        <source>E&amp;xit Puzzle</source>
        <translation>Salir d&amp;e la sopa de letras</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Arrow keys move over the letters; spacebar marks the first and the last letter of a word.</source>
        <translation>Las flechas recorren las letras; la barra espaciadora marca la primera y la última letra de una palabra.</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Sopa de letras</translation>
    </message>
    <message>
        <source>Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, columns from 1 to %2.</source>
        <translation>¿Qué celda? Escriba su fila y su columna, por ejemplo 4, 10. Las filas van de 1 a %1 y las columnas de 1 a %2.</translation>
    </message>
    <message>
        <source>Go To Cell</source>
        <translation>Ir a la celda</translation>
    </message>
    <message>
        <source>No mark to take back</source>
        <translation>No hay ninguna marca que deshacer</translation>
    </message>
    <message>
        <source>Mark taken back</source>
        <translation>Marca deshecha</translation>
    </message>
    <message>
        <source>Really exit this word search?</source>
        <translation>¿Seguro que quiere salir de esta sopa de letras?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Word List - Words Remaining</source>
        <translation>Lista de palabras - palabras restantes</translation>
    </message>
    <message>
        <source>Select Font Size for Printing</source>
        <translation>Seleccione el tamaño de letra para imprimir</translation>
    </message>
    <message>
        <source>8 point</source>
        <translation>8 puntos</translation>
    </message>
    <message>
        <source>10 point</source>
        <translation>10 puntos</translation>
    </message>
    <message>
        <source>12 point</source>
        <translation>12 puntos</translation>
    </message>
    <message>
        <source>14 point</source>
        <translation>14 puntos</translation>
    </message>
    <message>
        <source>16 point</source>
        <translation>16 puntos</translation>
    </message>
    <message>
        <source>18 point</source>
        <translation>18 puntos</translation>
    </message>
    <message>
        <source>%1 by %2, 1 word</source>
        <translation>%1 por %2, 1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %n words</source>
        <translation>
            <numerusform>%1 por %2, %n palabra</numerusform>
            <numerusform>%1 por %2, %n palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message numerus="yes">
        <source>%1 - %n words</source>
        <translation>
            <numerusform>%1 - %n palabra</numerusform>
            <numerusform>%1 - %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Lexomir - Select Word List</source>
        <translation>Lexomir - Seleccionar lista de palabras</translation>
    </message>
    <message>
        <source>Word Lists</source>
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No word lists are available. Please choose the Create Word List option first.</source>
        <translation>No hay listas de palabras disponibles. Elija primero la opción «Crear lista de palabras».</translation>
    </message>
    <message>
        <source>Choose random list</source>
        <translation>Elegir una lista al azar</translation>
    </message>
    <message numerus="yes">
        <source>Counting the words of %n word lists.</source>
        <translation>
            <numerusform>Contando las palabras de %n lista de palabras.</numerusform>
            <numerusform>Contando las palabras de %n listas de palabras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list of files is empty. There is nothing to remove.</source>
        <translation>Su lista de archivos está vacía. No hay nada que quitar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 word list?</source>
        <translation>¿Seguro que quiere eliminar la lista de palabras %1?</translation>
    </message>
    <message>
        <source>Delete Word List</source>
        <translation>Eliminar lista de palabras</translation>
    </message>
    <message>
        <source>The word list could not be deleted.</source>
        <translation>No se ha podido eliminar la lista de palabras.</translation>
    </message>
    <message>
        <source>The word list was deleted.</source>
        <translation>Se ha eliminado la lista de palabras.</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Rows %1 to %2</source>
        <translation>Filas %1 a %2</translation>
    </message>
    <message>
        <source>Puzzle continued: rows %1 to %2</source>
        <translation>Sopa de letras, continuación: filas %1 a %2</translation>
    </message>
    <message>
        <source>Braille Files (*.brf)|*.brf</source>
        <comment>the part after | is the pattern</comment>
        <translation>Archivos braille (*.brf)|*.brf</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Puzzle Solution</source>
        <translation>Solución de la sopa de letras</translation>
    </message>
    <message>
        <source>down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>right</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>down right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a word&apos;s place, then its direction</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Code: %1.</source>
        <translation>Código: %1.</translation>
    </message>
    <message>
        <source>%1 letters in %2</source>
        <translation>letras (%1) en %2</translation>
    </message>
    <message>
        <source>Capitals are not marked.</source>
        <translation>Las mayúsculas no se señalan.</translation>
    </message>
    <message>
        <source>A full cell is a letter with no braille sign.</source>
        <translation>Una celda llena es una letra sin signo braille.</translation>
    </message>
    <message>
        <source>Words are hidden: one x for each letter.</source>
        <translation>Las palabras están ocultas: una x por cada letra.</translation>
    </message>
    <message>
        <source>Grid letters are spaced.</source>
        <translation>Las letras de la cuadrícula están separadas.</translation>
    </message>
    <message>
        <source>Grid letters stand side by side.</source>
        <translation>Las letras de la cuadrícula van juntas.</translation>
    </message>
    <message>
        <source>Each grid row starts with its number.</source>
        <translation>Cada fila de la cuadrícula empieza con su número.</translation>
    </message>
    <message>
        <source>Grid rows are not numbered.</source>
        <translation>Las filas de la cuadrícula no están numeradas.</translation>
    </message>
    <message>
        <source>Each further grid page names its rows.</source>
        <translation>Cada página siguiente de la cuadrícula indica sus filas.</translation>
    </message>
    <message>
        <source>The grid goes on over several pages.</source>
        <translation>La cuadrícula continúa en varias páginas.</translation>
    </message>
    <message>
        <source>A letter of several cells widens its column.</source>
        <translation>Una letra de varias celdas ensancha su columna.</translation>
    </message>
    <message>
        <source>Digits keep their number sign.</source>
        <translation>Las cifras conservan su signo de número.</translation>
    </message>
    <message>
        <source>A mark in the grid is its own sign.</source>
        <translation>Un signo de puntuación de la cuadrícula se escribe con su propio signo.</translation>
    </message>
    <message>
        <source>Dots 45 before a letter mark its dialytika.</source>
        <translation>Los puntos 45 delante de una letra marcan su diéresis.</translation>
    </message>
    <message>
        <source>A final letter shares its plain letter&apos;s cell; only words hold final letters.</source>
        <translation>Una letra final comparte la celda de su letra normal; solo las palabras contienen letras finales.</translation>
    </message>
    <message>
        <source>A divided word ends its line with dot 5.</source>
        <translation>Una palabra dividida termina su línea con el punto 5.</translation>
    </message>
    <message>
        <source>Store word list in separate file? Choose yes to store word list in a different file, or no to store the word list along with the puzzle in the same file.</source>
        <translation>¿Guardar la lista de palabras en un archivo aparte? Elija Sí para guardar la lista de palabras en otro archivo, o No para guardarla junto con la sopa de letras en el mismo archivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Do you want to print a solution page as well? The solution page specifies where in the puzzle the words can be found.</source>
        <translation>¿Desea imprimir también una página de solución? La página de solución indica dónde se encuentran las palabras en la sopa de letras.</translation>
    </message>
    <message>
        <source>Solution?</source>
        <translation>¿Solución?</translation>
    </message>
    <message>
        <source>Error. The puzzle will not fit on the page. Please make the puzzle smaller, use a different printer, or choose a smaller font size.</source>
        <translation>Error. La sopa de letras no cabe en la página. Hágala más pequeña, use otra impresora o elija un tamaño de letra menor.</translation>
    </message>
    <message>
        <source>The puzzle cannot be put into braille: no braille table here writes the letters %1. Please choose a word list in another script.</source>
        <translation>La sopa de letras no se puede pasar a braille: ninguna tabla braille de este equipo escribe las letras %1. Elija una lista de palabras en otra escritura.</translation>
    </message>
    <message>
        <source>How many lines on your braille page? If you are unsure, try the default by pressing enter</source>
        <translation>¿Cuántas líneas tiene su página braille? Si no está seguro, pruebe el valor predeterminado pulsando Intro</translation>
    </message>
    <message>
        <source>Lines Per Page</source>
        <translation>Líneas por página</translation>
    </message>
    <message>
        <source>What is your braille line length? If you are unsure, try the default by pressing enter</source>
        <translation>¿Cuál es la longitud de su línea braille? Si no está seguro, pruebe el valor predeterminado pulsando Intro</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longitud de línea</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1. Please choose a different file name or folder and try again.</source>
        <translation>Error. No se pudo guardar la sopa de letras en %1. Elija otro nombre de archivo u otra carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be saved to %1: it is %2, and it was left as it is. Please choose a different file name or folder and try again.</source>
        <translation>Error. No se pudo guardar la sopa de letras en %1: es %2, y se ha dejado como estaba. Elija otro nombre de archivo u otra carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed. Please check the printer and try again.</source>
        <translation>Error. No se pudo imprimir la sopa de letras. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error. The puzzle could not be printed to the file %1, which was left as it was. Please choose a different file name or folder and try again.</source>
        <translation>Error. No se pudo imprimir la sopa de letras en el archivo %1, que se ha dejado como estaba. Elija otro nombre de archivo u otra carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impresa en el archivo %1</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Impresa en %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impresa</translation>
    </message>
    <message>
        <source>Braille sent to the braille queue</source>
        <translation>Braille enviado a la cola braille</translation>
    </message>
    <message>
        <source>Braille sent to %1</source>
        <translation>Braille enviado a %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Guardado: %1 en %2</translation>
    </message>
    <message>
        <source>%1: %2, the default.</source>
        <translation>%1: %2, el valor predeterminado.</translation>
    </message>
    <message>
        <source>Lines per page</source>
        <translation>Líneas por página</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of lines.</source>
        <translation> «%1» no es un número de líneas.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>Longitud de línea</translation>
    </message>
    <message>
        <source> &quot;%1&quot; is not a number of cells.</source>
        <translation> «%1» no es un número de celdas.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n celda</numerusform>
            <numerusform>%n celdas</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle cannot be printed: no font on this computer draws the letters %1. Please install a font that has them and try again.</source>
        <translation>La sopa de letras no se puede imprimir: ningún tipo de letra de este equipo dibuja las letras %1. Instale un tipo de letra que las tenga e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Braille file saved: %1</source>
        <translation>Archivo braille guardado: %1</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt</source>
        <comment>the part after | is the pattern</comment>
        <translation>Archivos de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>***Lexomir Word List:</source>
        <translation>***Lista de palabras de Lexomir:</translation>
    </message>
    <message>
        <source>***Lexomir Puzzle:</source>
        <translation>***Sopa de letras de Lexomir:</translation>
    </message>
    <message>
        <source>is at row %1, col %2</source>
        <comment>after a word of the solution</comment>
        <translation>está en la fila %1, columna %2</translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %n cells holds fewer than %1 columns of these letters. Please choose a longer braille line.</source>
        <translation>
            <numerusform>La sopa de letras es demasiado ancha para su página braille: una línea de %n celda admite menos de %1 columnas de estas letras. Elija una línea braille más larga.</numerusform>
            <numerusform>La sopa de letras es demasiado ancha para su página braille: una línea de %n celdas admite menos de %1 columnas de estas letras. Elija una línea braille más larga.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The puzzle is too wide for your braille page: a line of %1 cells holds at most %n columns of these letters. Please create a puzzle of %n columns or fewer and try again.</source>
        <translation>
            <numerusform>La sopa de letras es demasiado ancha para su página braille: una línea de %1 celdas admite como máximo %n columna de estas letras. Cree una sopa de letras de %n columna como máximo e inténtelo de nuevo.</numerusform>
            <numerusform>La sopa de letras es demasiado ancha para su página braille: una línea de %1 celdas admite como máximo %n columnas de estas letras. Cree una sopa de letras de %n columnas o menos e inténtelo de nuevo.</numerusform>
        </translation>
    </message>
</context>
</TS>
