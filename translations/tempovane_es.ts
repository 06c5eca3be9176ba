<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Shows the countdown when you log in</source>
        <translation>Muestra la cuenta atrás al iniciar sesión</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir la entrada de inicio de sesión «%1»: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be removed: %2</source>
        <translation>No se puede quitar la entrada de inicio de sesión «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--until WHEN, --for DURATION, --profile NAME, --help or --version</source>
        <extracomment>Ends several refusals. Keep the options and their values&apos; names as they are</extracomment>
        <translation>--until WHEN, --for DURATION, --profile NAME, --help o --version</translation>
    </message>
    <message>
        <source>a date, or a date and time, such as 2027-06-01, &apos;2027-06-01 18:30&apos; or 2027-06-01T18:30+02:00</source>
        <extracomment>What --until takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>una fecha, o una fecha y una hora, como 2027-06-01, &apos;2027-06-01 18:30&apos; o 2027-06-01T18:30+02:00</translation>
    </message>
    <message>
        <source>a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00</source>
        <extracomment>What --for takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>una duración mayor que cero, como 90s, 25m, 1h30m, 2d o 1:30:00</translation>
    </message>
    <message>
        <source>a name of 1 to 64 printable characters without a backslash</source>
        <extracomment>What --profile takes</extracomment>
        <translation>un nombre de 1 a 64 caracteres imprimibles sin barra invertida</translation>
    </message>
    <message>
        <source>%1 after it</source>
        <extracomment>Ends the refusal of an option given last without its value: %1 says what the option takes</extracomment>
        <translation>%1 a continuación</translation>
    </message>
    <message>
        <source>a value after it</source>
        <translation>un valor a continuación</translation>
    </message>
    <message>
        <source>unknown option %1: expected %2</source>
        <extracomment>%1 is the option as written, %2 the list of the program&apos;s options</extracomment>
        <translation>opción desconocida %1: se esperaba %2</translation>
    </message>
    <message>
        <source>%1 without a value: expected %2</source>
        <extracomment>%1 is the option as written, %2 what it takes</extracomment>
        <translation>%1 sin valor: se esperaba %2</translation>
    </message>
    <message>
        <source>unexpected argument %1: expected options only, %2</source>
        <extracomment>%1 is the argument as written, %2 the list of the program&apos;s options</extracomment>
        <translation>argumento inesperado %1: se esperaban solo opciones, %2</translation>
    </message>
    <message>
        <source>--%1 given %2 times: expected it once</source>
        <extracomment>%1 is the option&apos;s name (until, for or profile), %2 how many times it was given (two or more)</extracomment>
        <translation>--%1 indicada %2 veces: se esperaba una sola vez</translation>
    </message>
    <message>
        <source>--until and --for together: expected one of them</source>
        <translation>--until y --for juntas: se esperaba solo una de ellas</translation>
    </message>
    <message>
        <source>--until %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--until %1: se esperaba %2</translation>
    </message>
    <message>
        <source>--until %1: expected an instant less than %2 days from now</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--until %1: se esperaba un instante a menos de %2 días de ahora</translation>
    </message>
    <message>
        <source>--for %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--for %1: se esperaba %2</translation>
    </message>
    <message>
        <source>--profile %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--profile %1: se esperaba %2</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set (run it in a graphical session)</source>
        <translation>no se puede abrir la pantalla: DISPLAY no está definida (ejecútelo en una sesión gráfica)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <extracomment>%1 is the X display&apos;s name, such as :0</extracomment>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <source>--for %1: expected a duration shorter than %2 days</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--for %1: se esperaba una duración menor de %2 días</translation>
    </message>
    <message>
        <source>a command to run at zero after it</source>
        <translation>una orden que ejecutar al llegar a cero a continuación</translation>
    </message>
    <message>
        <source>--%1 without a countdown: expected --until, --for or --profile</source>
        <translation>--%1 sin cuenta atrás: se esperaba --until, --for o --profile</translation>
    </message>
    <message>
        <source>Usage: tempovane [OPTION]... [Qt OPTION]...
A small desktop countdown clock. Without options it counts down to
midnight at the start of 1 January 2000.

      --until WHEN     count down to WHEN: a date, or a date and time, in
                       local time or with an offset from UTC
                         --until 2027-06-01
                         --until &apos;2027-06-01 18:30&apos;
                         --until 2027-06-01T18:30:45+02:00
      --for DURATION   count down DURATION from now: 90s, 25m, 1h30m, 2d
                       or h:mm:ss
                         --for 25m
      --profile NAME   a countdown of your own: keeps its target, title,
                       colour, font, size and place under NAME, apart
                       from other windows&apos;; --until or --for give it a
                       new target, and NAME alone counts on as it was
                         --profile work --until 2027-06-01
      --no-sound       play no sound at zero
      --command CMD    run CMD at zero, without a shell: words split at
                       blanks, double quotes hold one together; its
                       environment has TEMPOVANE_TITLE and
                       TEMPOVANE_TARGET (the instant, ISO 8601)
                         --command &apos;notify-send &quot;Tea is ready&quot;&apos;
      --repeat         start a duration (--for) again at each zero, from
                       the exact moment of zero
                         --for 25m --repeat
                       With --profile, these three are kept for the
                       countdown.
  -h, --help           show this help and exit
      --version        show the version and exit

When a countdown (--until, --for, or a profile&apos;s) reaches zero, the
sound theme&apos;s alarm-clock-elapsed plays, a desktop notification says
so until it is dismissed (clicked, it brings the window forward; for a
duration it offers Restart), the command runs, and the taskbar marks
the window unless it is the active one.

Qt&apos;s standard options are taken as well, among them:
  -platform NAME       the Qt platform plugin (xcb, offscreen, ...)
  -display DISPLAY     the X display to open, in place of DISPLAY

The settings are kept in $XDG_CONFIG_HOME/tempovane/registry.reg
(~/.config/tempovane/registry.reg). A bad option or value ends the
program with status 2. See tempovane(1).
</source>
        <extracomment>The answer to --help. Keep the options, their values&apos; names (WHEN, DURATION, NAME), the examples and the paths as they are, and the lines within 80 columns</extracomment>
        <translation>Uso: tempovane [OPCIÓN]... [OPCIÓN de Qt]...
Un pequeño reloj de cuenta atrás para el escritorio. Sin opciones, cuenta
hasta la medianoche del comienzo del 1 de enero de 2000.

      --until WHEN     cuenta atrás hasta WHEN: una fecha, o una fecha y una
                       hora, en hora local o con una diferencia respecto a UTC
                         --until 2027-06-01
                         --until &apos;2027-06-01 18:30&apos;
                         --until 2027-06-01T18:30:45+02:00
      --for DURATION   cuenta atrás de DURATION desde ahora: 90s, 25m, 1h30m,
                       2d o h:mm:ss
                         --for 25m
      --profile NAME   una cuenta atrás propia: guarda bajo NAME su
                       objetivo, título, color, fuente, tamaño y lugar,
                       aparte de otras ventanas; --until o --for le dan un
                       objetivo nuevo y NAME solo la continúa como estaba
                         --profile work --until 2027-06-01
      --no-sound       no reproduce ningún sonido al llegar a cero
      --command CMD    ejecuta CMD al llegar a cero, sin shell: las palabras
                       se separan por blancos y las comillas dobles
                       mantienen una unida; su entorno tiene TEMPOVANE_TITLE
                       y TEMPOVANE_TARGET (el instante, ISO 8601)
                         --command &apos;notify-send &quot;El té está listo&quot;&apos;
      --repeat         empieza de nuevo una duración (--for) en cada cero,
                       desde el momento exacto del cero
                         --for 25m --repeat
                       Con --profile, estas tres se guardan para la cuenta
                       atrás.
  -h, --help           muestra esta ayuda y termina
      --version        muestra la versión y termina

Cuando una cuenta atrás (--until, --for o la de un perfil) llega a cero,
suena alarm-clock-elapsed del tema de sonido, una notificación del
escritorio lo indica hasta que se cierra (al pulsarla trae la ventana al
frente; para una duración ofrece «Reiniciar»), se ejecuta la orden y la
barra de tareas marca la ventana si no es la activa.

También se aceptan las opciones estándar de Qt, entre ellas:
  -platform NAME       el complemento de plataforma de Qt (xcb, offscreen...)
  -display DISPLAY     la pantalla X que se abre, en lugar de DISPLAY

Los ajustes se guardan en $XDG_CONFIG_HOME/tempovane/registry.reg
(~/.config/tempovane/registry.reg). Una opción o un valor incorrectos
terminan el programa con el estado 2. Véase tempovane(1).
</translation>
    </message>
    <message>
        <source>--repeat with --until: expected --for, a duration to start again at each zero</source>
        <translation>--repeat con --until: se esperaba --for, una duración que empiece de nuevo en cada cero</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1 Days %2:%3:%4</source>
        <extracomment>The text of the taskbar entry, such as &quot;123 Days 4:5:6&quot;: %1 days, then %2 hours, %3 minutes and %4 seconds, never filled with zeros</extracomment>
        <translation>%1 días %2:%3:%4</translation>
    </message>
    <message>
        <source>Press</source>
        <extracomment>While no target is set, the four fields read &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, one word each, left to right: a sentence pointing at the &quot;?&quot; button. The second field keeps the &quot;?&quot;; the last field is the narrowest</extracomment>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Third of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;</extracomment>
        <translation>para</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Last of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, in the narrowest field</extracomment>
        <translation>fijar</translation>
    </message>
</context>
<context>
    <name>Countdowns</name>
    <message>
        <source>%1 (Tempovane)</source>
        <translation>%1 (Tempovane)</translation>
    </message>
</context>
<context>
    <name>DetachedCommand</name>
    <message>
        <source>it names no program</source>
        <translation>no indica ningún programa</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>el archivo lo está usando otro programa</translation>
    </message>
    <message>
        <source>The settings cannot be kept: no home folder is set for this user</source>
        <translation>No se pueden guardar los ajustes: este usuario no tiene carpeta personal</translation>
    </message>
    <message>
        <source>an invalid key name</source>
        <translation>un nombre de clave no válido</translation>
    </message>
    <message>
        <source>a key more than %1 levels deep</source>
        <extracomment>What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number</extracomment>
        <translation>una clave de más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>a key name longer than %1 characters</source>
        <translation>un nombre de clave de más de %1 caracteres</translation>
    </message>
    <message>
        <source>hex data cut off by a blank line or the end of the file</source>
        <translation>datos hexadecimales cortados por una línea en blanco o el final del archivo</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>texto que no está en UTF-8</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line a registry export starts with</extracomment>
        <translation>la primera línea no es «%1»</translation>
    </message>
    <message>
        <source>a line that is neither a key, a value nor a comment</source>
        <translation>una línea que no es ni una clave, ni un valor, ni un comentario</translation>
    </message>
    <message>
        <source>a key line without its closing bracket</source>
        <translation>una línea de clave sin su corchete de cierre</translation>
    </message>
    <message>
        <source>a key line without a hive</source>
        <translation>una línea de clave sin subárbol</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>un valor antes de la primera clave</translation>
    </message>
    <message>
        <source>a value name without its closing quote or with an unknown escape</source>
        <translation>un nombre de valor sin su comilla de cierre o con un escape desconocido</translation>
    </message>
    <message>
        <source>an invalid value name</source>
        <translation>un nombre de valor no válido</translation>
    </message>
    <message>
        <source>a value name not followed by &quot;=&quot;</source>
        <translation>un nombre de valor no seguido de «=»</translation>
    </message>
    <message>
        <source>a text without its closing quote or with an unknown escape</source>
        <translation>un texto sin su comilla de cierre o con un escape desconocido</translation>
    </message>
    <message>
        <source>more text after the value</source>
        <translation>más texto después del valor</translation>
    </message>
    <message>
        <source>a dword that is not one to eight hexadecimal digits</source>
        <translation>un dword que no tiene de una a ocho cifras hexadecimales</translation>
    </message>
    <message>
        <source>a value type that is not one to eight hexadecimal digits</source>
        <translation>un tipo de valor que no tiene de una a ocho cifras hexadecimales</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>un tipo de valor desconocido</translation>
    </message>
    <message>
        <source>bytes that are not comma-separated hexadecimal pairs</source>
        <translation>bytes que no son pares hexadecimales separados por comas</translation>
    </message>
    <message>
        <source>UTF-16 text that ends in half a character</source>
        <translation>texto UTF-16 que termina a mitad de un carácter</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>No se puede leer el archivo de ajustes «%1»: %2</translation>
    </message>
    <message>
        <source>The settings cannot be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the save failed</extracomment>
        <translation>No se pueden guardar los ajustes en «%1»: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3). It was moved to &quot;%4&quot; and the settings start afresh</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 the path the file was moved to</extracomment>
        <translation>El archivo de ajustes «%1» está dañado en la línea %2 (%3). Se ha movido a «%4» y los ajustes empiezan de nuevo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3) and could not be moved aside (%4). The stored settings are not used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 why it could not be moved</extracomment>
        <translation>El archivo de ajustes «%1» está dañado en la línea %2 (%3) y no se pudo apartar (%4). No se usan los ajustes guardados</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist. The settings start from their defaults</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path the link points to</extracomment>
        <translation>El archivo de ajustes «%1» es un enlace a «%2», que no existe. Los ajustes parten de sus valores predeterminados</translation>
    </message>
    <message>
        <source>line %1, %2 (%3)</source>
        <extracomment>One unreadable line in the message about them: %1 its number, %2 its text, %3 what is wrong with it</extracomment>
        <translation>línea %1, %2 (%3)</translation>
    </message>
    <message>
        <source>; and one more line</source>
        <extracomment>After the first five unreadable lines; %1 is two or more</extracomment>
        <translation>; y una línea más</translation>
    </message>
    <message>
        <source>; and %1 more lines</source>
        <translation>; y %1 líneas más</translation>
    </message>
    <message>
        <source>a line that cannot be read. It is kept as it stands</source>
        <translation>una línea que no se puede leer. Se conserva tal cual y no se usa</translation>
    </message>
    <message>
        <source>%1 lines that cannot be read. They are kept as they stand</source>
        <translation>%1 líneas que no se pueden leer. Se conservan tal cual y no se usan</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; has %2 and not used: %3</source>
        <extracomment>%1 is the settings file&apos;s path; %2 is &quot;a line that cannot be read. It is kept as it stands&quot; or its plural, which &quot;and not used&quot; goes on from (a translation may take those words into %2); %3 names the lines one by one</extracomment>
        <translation>El archivo de ajustes «%1» tiene %2: %3</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be created: the name is not valid</source>
        <translation>No se puede crear la clave «%1»: el nombre no es válido</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the name is not valid</source>
        <translation>No se puede escribir el valor «%1»: el nombre no es válido</translation>
    </message>
    <message>
        <source>These settings were not saved to &quot;%1&quot;: %2 (%3)</source>
        <translation>Estos ajustes no se guardaron en «%1»: %2 (%3)</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the key &quot;%2&quot; does not exist</source>
        <extracomment>%1 is the name of a setting, %2 the registry key it belongs to</extracomment>
        <translation>No se puede escribir el valor «%1»: la clave «%2» no existe</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is in use by another program. The settings are kept and saved as soon as it is free</source>
        <translation>Otro programa está usando el archivo de ajustes «%1». Los ajustes se conservan y se guardan en cuanto quede libre</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>otro programa está escribiendo el archivo</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and the folder &quot;%2&quot; does not exist</source>
        <extracomment>Why a save failed: %1 is the path the settings file&apos;s link points to, %2 a folder of it</extracomment>
        <translation>es un enlace a «%1» y la carpeta «%2» no existe</translation>
    </message>
    <message>
        <source>the file is damaged and could not be moved aside</source>
        <translation>el archivo está dañado y no se pudo apartar</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be removed: the name is not valid</source>
        <translation>No se puede quitar la clave «%1»: el nombre no es válido</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the stored colour&apos;s text, which is neither a colour&apos;s name nor a number</extracomment>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>No se pudieron escribir los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a group of stored settings, such as data</extracomment>
        <translation>No se pudo crear la clave %1</translation>
    </message>
</context>
<context>
    <name>StoredCountdown</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is not %3; the countdown shows the fixed instant until it is set again</source>
        <translation>El valor «%1» de la cuenta atrás contiene «%2»; se esperaba %3. La cuenta atrás muestra el instante fijo hasta que se vuelva a fijar</translation>
    </message>
    <message>
        <source>a date and time with its offset, such as 2027-06-01T18:30:00+02:00</source>
        <translation>una fecha y hora con su diferencia horaria, como 2027-06-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>a number of seconds longer than zero</source>
        <translation>un número de segundos mayor que cero</translation>
    </message>
    <message>
        <source>empty while &apos;ends&apos; holds the running end</source>
        <translation>un valor vacío mientras &apos;ends&apos; guarda el final en curso</translation>
    </message>
    <message>
        <source>a number of milliseconds (the time left of a paused duration)</source>
        <translation>un número de milisegundos (el tiempo que le queda a una duración en pausa)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <extracomment>Caption over the number of days left; centred over its field, keep it short</extracomment>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>Caption over the number of hours left; centred over its field, keep it short</extracomment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Caption over the minutes left, abbreviated; keep it about as short</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <extracomment>Caption over the seconds left, abbreviated; keep it about as short</extracomment>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <extracomment>Hint of the &quot;?&quot; button, which opens the dialog with the About text and the settings</extracomment>
        <translation>Ayuda/Configuración</translation>
    </message>
    <message>
        <source>Configure</source>
        <extracomment>Name of the &quot;?&quot; button for screen readers</extracomment>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <extracomment>Hint of the button that keeps the window above all others; Title Case as the other hints</extracomment>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Always on top</source>
        <extracomment>Name of the &quot;T&quot; button for screen readers</extracomment>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The initial of &quot;top&quot;; its key is Ctrl+T whatever the letter, and the Information notice names it</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <extracomment>Hint of the button that lets other windows cover the window again</extracomment>
        <translation>Dejar de estar siempre visible</translation>
    </message>
    <message>
        <source>Not on top</source>
        <extracomment>Name of the &quot;B&quot; button for screen readers</extracomment>
        <translation>No siempre visible</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The initial of &quot;bottom&quot;; its key is Ctrl+B whatever the letter, and the Information notice names it</extracomment>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tempovane @TEMPOVANE_VERSION@
Counts down in days, hours, minutes and
seconds to 1 January 2000, 00:00 local time,
and keeps counting once that has passed.
Please read the notice behind the button.</source>
        <extracomment>Five lines, each as long as the English ones at most: the box does not widen. Keep @TEMPOVANE_VERSION@ as it is: the version number takes its place</extracomment>
        <translation>Tempovane @TEMPOVANE_VERSION@
Cuenta hacia atrás en días, horas, minutos
y segundos hasta el 1 de enero de 2000, a las
0:00 hora local, y sigue una vez pasado.
Lea el aviso que hay tras el botón.</translation>
    </message>
    <message>
        <source>Click Here For Important Information!</source>
        <extracomment>Button that opens the Information window; it does not widen, so keep the text about as long</extracomment>
        <translation>¡Pulse aquí: información importante!</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>Title of the group of settings</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <extracomment>Caption of the three fields of the target time: hours, minutes and seconds. Little room: the fields start close to its right</extracomment>
        <translation>Hora (h/m/s):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Color:</source>
        <extracomment>Caption of the list of background colours. Little room, as for all captions on the left</extracomment>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Name of the display size field for screen readers</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button that puts back the default colour, font and size; it is narrow</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Name for screen readers of the area that opens the Information window</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Time (h/m/s)</source>
        <translation>Hora (h/m/s)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <extracomment>Title of the window with the notice</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Name of the notice text for screen readers</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Tempovane counts down to local midnight at the start of 1 January 2000.
That moment has passed, so the clock now counts the time since it,
in negative numbers: days, hours, minutes and seconds.

More about the program, its notice and its maker is on the web:



The countdown is shown in the window and as the text of its taskbar
entry, so it stays in sight while the window is minimised.

Use &quot;?&quot; to give the window a title, a background colour, a font and
a display size; OK keeps them for the next start.
&quot;T&quot; keeps the window above all others and &quot;B&quot; takes that back.

Tempovane is provided as it is, without warranty of any kind.
It reads no files of yours and sends nothing anywhere; its settings
stay in your own configuration folder.
Thank you for using Tempovane.</source>
        <extracomment>Nineteen lines. Lines 6, 7 and 8 must stay empty: the web address is shown over them, as a line of the notice. Keep the lines about as long as the English ones</extracomment>
        <translation>Tempovane cuenta atrás hasta la medianoche local del 1 de enero de 2000.
Ese momento ya ha pasado, así que el reloj cuenta el tiempo desde
entonces, en números negativos: días, horas, minutos y segundos.

Más sobre el programa, este aviso y su autor, en la web:



La cuenta atrás se muestra en la ventana y como texto de su entrada
en la barra de tareas, así sigue a la vista con la ventana minimizada.

Con «?» la ventana recibe un título, un color de fondo, una fuente y
un tamaño de visualización; OK los guarda para el próximo inicio.
«T» mantiene la ventana sobre todas las demás y «B» lo deshace.

Tempovane se ofrece tal cual, sin garantía de ningún tipo.
No lee ninguno de sus archivos ni envía nada a ninguna parte; sus
ajustes se quedan en su propia carpeta de configuración.
Gracias por usar Tempovane.</translation>
    </message>
</context>
<context>
    <name>Zero</name>
    <message>
        <source>Countdown reached zero</source>
        <translation>La cuenta atrás ha llegado a cero</translation>
    </message>
</context>
<context>
    <name>ZeroChoice</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is neither 1 (on) nor 0 (off); the countdown takes it as %3 until it is set again</source>
        <translation>El valor «%1» de la cuenta atrás contiene «%2», que no es ni 1 (activado) ni 0 (desactivado); la cuenta atrás lo toma como %3 hasta que se vuelva a fijar</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>ZeroCommand</name>
    <message>
        <source>The command at zero could not be started: %1 (%2)</source>
        <translation>No se pudo iniciar la orden al llegar a cero: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownDialog</name>
    <message>
        <source>Give the countdown a title.</source>
        <translation>Ponga un título a la cuenta atrás.</translation>
    </message>
    <message>
        <source>Choose a date and a time.</source>
        <translation>Elija una fecha y una hora.</translation>
    </message>
    <message>
        <source>This moment has passed: choose one still ahead.</source>
        <translation>Ese momento ya ha pasado: elija uno que aún esté por llegar.</translation>
    </message>
    <message>
        <source>Choose a moment less than %1 days ahead.</source>
        <translation>Elija un momento a menos de %1 días de ahora.</translation>
    </message>
    <message>
        <source>Choose a duration longer than zero.</source>
        <translation>Elija una duración mayor que cero.</translation>
    </message>
    <message>
        <source>Choose a duration shorter than %1 hours.</source>
        <translation>Elija una duración menor de %1 horas.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Count down &amp;to:</source>
        <translation>Contar &amp;hasta:</translation>
    </message>
    <message>
        <source>Count down &amp;for:</source>
        <translation>Contar &amp;durante:</translation>
    </message>
    <message>
        <source>Count down to</source>
        <translation>Contar hasta</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Predefinidas:</translation>
    </message>
    <message>
        <source>Preset durations</source>
        <translation>Duraciones predefinidas</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Recientes:</translation>
    </message>
    <message>
        <source>Recent durations</source>
        <translation>Duraciones recientes</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar al entrar en la &amp;sesión</translation>
    </message>
    <message>
        <source>Local time, %1</source>
        <translation>Hora local, %1</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownMenu</name>
    <message>
        <source>&amp;New countdown…</source>
        <translation>&amp;Nueva cuenta atrás…</translation>
    </message>
    <message>
        <source>&amp;Change countdown…</source>
        <translation>Ca&amp;mbiar la cuenta atrás…</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Add 1 minute</source>
        <translation>&amp;Añadir 1 minuto</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar al entrar en la &amp;sesión</translation>
    </message>
    <message>
        <source>&amp;Delete countdown…</source>
        <translation>E&amp;liminar la cuenta atrás…</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>C&amp;ountdowns</source>
        <translation>Cuentas a&amp;trás</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Nueva cuenta atrás</translation>
    </message>
    <message>
        <source>Change countdown</source>
        <translation>Cambiar la cuenta atrás</translation>
    </message>
    <message>
        <source>Delete countdown</source>
        <translation>Eliminar la cuenta atrás</translation>
    </message>
    <message>
        <source>Delete the countdown &quot;%1&quot;? Its settings and its login entry are removed.</source>
        <translation>¿Eliminar la cuenta atrás «%1»? Se quitan sus ajustes y su entrada de inicio de sesión.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>tempovane::DateEdit</name>
    <message>
        <source>Calendar</source>
        <extracomment>Name for screen readers of the button beside the date field that opens a calendar</extracomment>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>tempovane::DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm1</name>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pausa)</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm2</name>
    <message>
        <source>E-Mail:  </source>
        <extracomment>Before the maker&apos;s e-mail address on the link that writes to it; the address follows the two spaces</extracomment>
        <translation>Correo:  </translation>
    </message>
</context>
<context>
    <name>tempovane::ZeroRows</name>
    <message>
        <source>Play a &amp;sound at zero</source>
        <translation>Reproducir un s&amp;onido al llegar a cero</translation>
    </message>
    <message>
        <source>At zero:</source>
        <translation>Al llegar a cero:</translation>
    </message>
    <message>
        <source>Run a co&amp;mmand:</source>
        <translation>E&amp;jecutar una orden:</translation>
    </message>
    <message>
        <source>Command to run at zero</source>
        <translation>Orden que ejecutar al llegar a cero</translation>
    </message>
    <message>
        <source>notify-send &quot;Tea is ready&quot;</source>
        <translation>notify-send &quot;El té está listo&quot;</translation>
    </message>
    <message>
        <source>Run without a shell, with TEMPOVANE_TITLE and TEMPOVANE_TARGET set</source>
        <translation>Se ejecuta sin shell, con TEMPOVANE_TITLE y TEMPOVANE_TARGET definidas</translation>
    </message>
    <message>
        <source>Start ag&amp;ain at zero</source>
        <translation>Empezar de nuevo en cada &amp;cero</translation>
    </message>
</context>
</TS>
