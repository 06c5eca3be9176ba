<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Shows the countdown when you log in</source>
        <translation>Zeigt den Countdown beim Anmelden</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Anmeldeeintrag „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be removed: %2</source>
        <translation>Der Anmeldeeintrag „%1“ kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--until WHEN, --for DURATION, --profile NAME, --help or --version</source>
        <extracomment>Ends several refusals. Keep the options and their values&apos; names as they are</extracomment>
        <translation>--until WHEN, --for DURATION, --profile NAME, --help oder --version</translation>
    </message>
    <message>
        <source>a date, or a date and time, such as 2027-06-01, &apos;2027-06-01 18:30&apos; or 2027-06-01T18:30+02:00</source>
        <extracomment>What --until takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>ein Datum oder ein Datum mit Uhrzeit, etwa 2027-06-01, &apos;2027-06-01 18:30&apos; oder 2027-06-01T18:30+02:00</translation>
    </message>
    <message>
        <source>a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00</source>
        <extracomment>What --for takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>eine Dauer über null, etwa 90s, 25m, 1h30m, 2d oder 1:30:00</translation>
    </message>
    <message>
        <source>a name of 1 to 64 printable characters without a backslash</source>
        <extracomment>What --profile takes</extracomment>
        <translation>ein Name aus 1 bis 64 druckbaren Zeichen ohne Backslash</translation>
    </message>
    <message>
        <source>%1 after it</source>
        <extracomment>Ends the refusal of an option given last without its value: %1 says what the option takes</extracomment>
        <translation>dahinter %1</translation>
    </message>
    <message>
        <source>a value after it</source>
        <translation>dahinter ein Wert</translation>
    </message>
    <message>
        <source>unknown option %1: expected %2</source>
        <extracomment>%1 is the option as written, %2 the list of the program&apos;s options</extracomment>
        <translation>unbekannte Option %1: erwartet wird %2</translation>
    </message>
    <message>
        <source>%1 without a value: expected %2</source>
        <extracomment>%1 is the option as written, %2 what it takes</extracomment>
        <translation>%1 ohne Wert: erwartet wird %2</translation>
    </message>
    <message>
        <source>unexpected argument %1: expected options only, %2</source>
        <extracomment>%1 is the argument as written, %2 the list of the program&apos;s options</extracomment>
        <translation>unerwartetes Argument %1: erwartet werden nur Optionen, %2</translation>
    </message>
    <message>
        <source>--%1 given %2 times: expected it once</source>
        <extracomment>%1 is the option&apos;s name (until, for or profile), %2 how many times it was given (two or more)</extracomment>
        <translation>--%1 %2-mal angegeben: erwartet wird es nur einmal</translation>
    </message>
    <message>
        <source>--until and --for together: expected one of them</source>
        <translation>--until und --for zusammen: erwartet wird nur eine der beiden</translation>
    </message>
    <message>
        <source>--until %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--until %1: erwartet wird %2</translation>
    </message>
    <message>
        <source>--until %1: expected an instant less than %2 days from now</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--until %1: erwartet wird ein Zeitpunkt, der weniger als %2 Tage entfernt ist</translation>
    </message>
    <message>
        <source>--for %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--for %1: erwartet wird %2</translation>
    </message>
    <message>
        <source>--profile %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--profile %1: erwartet wird %2</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set (run it in a graphical session)</source>
        <translation>Display kann nicht geöffnet werden: DISPLAY ist nicht gesetzt (in einer grafischen Sitzung starten)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <extracomment>%1 is the X display&apos;s name, such as :0</extracomment>
        <translation>Display „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>--for %1: expected a duration shorter than %2 days</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--for %1: erwartet wird eine Dauer unter %2 Tagen</translation>
    </message>
    <message>
        <source>a command to run at zero after it</source>
        <translation>dahinter ein Befehl, der bei null ausgeführt wird</translation>
    </message>
    <message>
        <source>--%1 without a countdown: expected --until, --for or --profile</source>
        <translation>--%1 ohne Countdown: erwartet wird --until, --for oder --profile</translation>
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
        <translation>Aufruf: tempovane [OPTION]... [Qt-OPTION]...
Eine kleine Countdown-Uhr für den Desktop. Ohne Optionen zählt sie bis
Mitternacht zu Beginn des 1. Januar 2000 herunter.

      --until WHEN     bis WHEN herunterzählen: ein Datum oder ein Datum mit
                       Uhrzeit, in Ortszeit oder mit einem Versatz zu UTC
                         --until 2027-06-01
                         --until &apos;2027-06-01 18:30&apos;
                         --until 2027-06-01T18:30:45+02:00
      --for DURATION   DURATION ab jetzt herunterzählen: 90s, 25m, 1h30m, 2d
                       oder h:mm:ss
                         --for 25m
      --profile NAME   ein eigener Countdown: Ziel, Titel, Farbe, Schrift,
                       Größe und Platz bleiben unter NAME gespeichert,
                       getrennt von anderen Fenstern; --until oder --for
                       geben ihm ein neues Ziel, NAME allein zählt weiter
                         --profile work --until 2027-06-01
      --no-sound       bei null keinen Ton abspielen
      --command CMD    CMD bei null ausführen, ohne Shell: Wörter werden an
                       Leerzeichen getrennt, doppelte Anführungszeichen
                       halten eines zusammen; seine Umgebung enthält
                       TEMPOVANE_TITLE und TEMPOVANE_TARGET (den
                       Zeitpunkt, ISO 8601)
                         --command &apos;notify-send &quot;Der Tee ist fertig&quot;&apos;
      --repeat         eine Dauer (--for) bei jedem Erreichen von null neu
                       beginnen, genau ab diesem Moment
                         --for 25m --repeat
                       Mit --profile bleiben diese drei für den Countdown
                       gespeichert.
  -h, --help           diese Hilfe zeigen und beenden
      --version        die Version zeigen und beenden

Erreicht ein Countdown (mit --until, --for oder der eines Profils) null,
spielt der Klang alarm-clock-elapsed des Klangthemas, eine
Desktop-Benachrichtigung meldet es, bis sie geschlossen wird (ein Klick
holt das Fenster nach vorn; bei einer Dauer bietet sie „Neu starten“ an),
der Befehl läuft, und die Taskleiste hebt das Fenster hervor, wenn es
nicht das aktive ist.

Auch die Standardoptionen von Qt werden angenommen, darunter:
  -platform NAME       das Plattform-Plugin von Qt (xcb, offscreen, ...)
  -display DISPLAY     das zu öffnende X-Display, anstelle von DISPLAY

Die Einstellungen liegen in $XDG_CONFIG_HOME/tempovane/registry.reg
(~/.config/tempovane/registry.reg). Eine ungültige Option oder ein
ungültiger Wert beendet das Programm mit Status 2. Siehe tempovane(1).
</translation>
    </message>
    <message>
        <source>--repeat with --until: expected --for, a duration to start again at each zero</source>
        <translation>--repeat mit --until: erwartet wird --for, eine Dauer, die bei null jedes Mal neu beginnt</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1 Days %2:%3:%4</source>
        <extracomment>The text of the taskbar entry, such as &quot;123 Days 4:5:6&quot;: %1 days, then %2 hours, %3 minutes and %4 seconds, never filled with zeros</extracomment>
        <translation>%1 Tage %2:%3:%4</translation>
    </message>
    <message>
        <source>Press</source>
        <extracomment>While no target is set, the four fields read &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, one word each, left to right: a sentence pointing at the &quot;?&quot; button. The second field keeps the &quot;?&quot;; the last field is the narrowest</extracomment>
        <translation>Mit</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Third of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Last of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, in the narrowest field</extracomment>
        <translation>setzen</translation>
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
        <translation>er nennt kein Programm</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>die Datei wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>The settings cannot be kept: no home folder is set for this user</source>
        <translation>Die Einstellungen können nicht gespeichert werden: Für diesen Benutzer ist kein Home-Ordner festgelegt</translation>
    </message>
    <message>
        <source>an invalid key name</source>
        <translation>ein ungültiger Schlüsselname</translation>
    </message>
    <message>
        <source>a key more than %1 levels deep</source>
        <extracomment>What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number</extracomment>
        <translation>ein Schlüssel, der mehr als %1 Ebenen tief liegt</translation>
    </message>
    <message>
        <source>a key name longer than %1 characters</source>
        <translation>ein Schlüsselname mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>hex data cut off by a blank line or the end of the file</source>
        <translation>Hex-Daten, abgeschnitten von einer Leerzeile oder dem Dateiende</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>Text, der kein UTF-8 ist</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line a registry export starts with</extracomment>
        <translation>die erste Zeile ist nicht „%1“</translation>
    </message>
    <message>
        <source>a line that is neither a key, a value nor a comment</source>
        <translation>eine Zeile, die weder Schlüssel noch Wert noch Kommentar ist</translation>
    </message>
    <message>
        <source>a key line without its closing bracket</source>
        <translation>eine Schlüsselzeile ohne schließende Klammer</translation>
    </message>
    <message>
        <source>a key line without a hive</source>
        <translation>eine Schlüsselzeile ohne Stammschlüssel</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>ein Wert vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>a value name without its closing quote or with an unknown escape</source>
        <translation>ein Wertname ohne schließendes Anführungszeichen oder mit unbekannter Escape-Sequenz</translation>
    </message>
    <message>
        <source>an invalid value name</source>
        <translation>ein ungültiger Wertname</translation>
    </message>
    <message>
        <source>a value name not followed by &quot;=&quot;</source>
        <translation>ein Wertname ohne folgendes „=“</translation>
    </message>
    <message>
        <source>a text without its closing quote or with an unknown escape</source>
        <translation>ein Text ohne schließendes Anführungszeichen oder mit unbekannter Escape-Sequenz</translation>
    </message>
    <message>
        <source>more text after the value</source>
        <translation>weiterer Text nach dem Wert</translation>
    </message>
    <message>
        <source>a dword that is not one to eight hexadecimal digits</source>
        <translation>ein DWORD, das nicht aus ein bis acht Hexadezimalziffern besteht</translation>
    </message>
    <message>
        <source>a value type that is not one to eight hexadecimal digits</source>
        <translation>ein Werttyp, der nicht aus ein bis acht Hexadezimalziffern besteht</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>eine unbekannte Art von Wert</translation>
    </message>
    <message>
        <source>bytes that are not comma-separated hexadecimal pairs</source>
        <translation>Bytes, die keine durch Kommas getrennten Hexadezimalpaare sind</translation>
    </message>
    <message>
        <source>UTF-16 text that ends in half a character</source>
        <translation>UTF-16-Text, der mitten in einem Zeichen endet</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The settings cannot be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the save failed</extracomment>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3). It was moved to &quot;%4&quot; and the settings start afresh</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 the path the file was moved to</extracomment>
        <translation>Die Einstellungsdatei „%1“ ist in Zeile %2 beschädigt (%3). Sie wurde nach „%4“ verschoben, und die Einstellungen beginnen von vorn</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3) and could not be moved aside (%4). The stored settings are not used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 why it could not be moved</extracomment>
        <translation>Die Einstellungsdatei „%1“ ist in Zeile %2 beschädigt (%3) und konnte nicht beiseitegelegt werden (%4). Die gespeicherten Einstellungen werden nicht verwendet</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist. The settings start from their defaults</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path the link points to</extracomment>
        <translation>Die Einstellungsdatei „%1“ ist ein Link auf das nicht vorhandene „%2“. Die Einstellungen beginnen mit ihren Vorgaben</translation>
    </message>
    <message>
        <source>line %1, %2 (%3)</source>
        <extracomment>One unreadable line in the message about them: %1 its number, %2 its text, %3 what is wrong with it</extracomment>
        <translation>Zeile %1, %2 (%3)</translation>
    </message>
    <message>
        <source>; and one more line</source>
        <extracomment>After the first five unreadable lines; %1 is two or more</extracomment>
        <translation>; und eine weitere Zeile</translation>
    </message>
    <message>
        <source>; and %1 more lines</source>
        <translation>; und %1 weitere Zeilen</translation>
    </message>
    <message>
        <source>a line that cannot be read. It is kept as it stands</source>
        <translation>eine Zeile, die sich nicht lesen lässt. Sie bleibt, wie sie ist, und wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1 lines that cannot be read. They are kept as they stand</source>
        <translation>%1 Zeilen, die sich nicht lesen lassen. Sie bleiben, wie sie sind, und werden nicht verwendet</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; has %2 and not used: %3</source>
        <extracomment>%1 is the settings file&apos;s path; %2 is &quot;a line that cannot be read. It is kept as it stands&quot; or its plural, which &quot;and not used&quot; goes on from (a translation may take those words into %2); %3 names the lines one by one</extracomment>
        <translation>Die Einstellungsdatei „%1“ enthält %2: %3</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be created: the name is not valid</source>
        <translation>Der Schlüssel „%1“ kann nicht angelegt werden: Der Name ist ungültig</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the name is not valid</source>
        <translation>Der Wert „%1“ kann nicht geschrieben werden: Der Name ist ungültig</translation>
    </message>
    <message>
        <source>These settings were not saved to &quot;%1&quot;: %2 (%3)</source>
        <translation>Diese Einstellungen wurden nicht in „%1“ gespeichert: %2 (%3)</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the key &quot;%2&quot; does not exist</source>
        <extracomment>%1 is the name of a setting, %2 the registry key it belongs to</extracomment>
        <translation>Der Wert „%1“ kann nicht geschrieben werden: Den Schlüssel „%2“ gibt es nicht</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is in use by another program. The settings are kept and saved as soon as it is free</source>
        <translation>Die Einstellungsdatei „%1“ wird von einem anderen Programm benutzt. Die Einstellungen werden aufbewahrt und gespeichert, sobald sie frei ist</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>ein anderes Programm schreibt gerade die Datei</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and the folder &quot;%2&quot; does not exist</source>
        <extracomment>Why a save failed: %1 is the path the settings file&apos;s link points to, %2 a folder of it</extracomment>
        <translation>die Datei ist ein Link auf „%1“, und den Ordner „%2“ gibt es nicht</translation>
    </message>
    <message>
        <source>the file is damaged and could not be moved aside</source>
        <translation>die Datei ist beschädigt und konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be removed: the name is not valid</source>
        <translation>Der Schlüssel „%1“ kann nicht entfernt werden: Der Name ist ungültig</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the stored colour&apos;s text, which is neither a colour&apos;s name nor a number</extracomment>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>Daten für &apos;%1&apos; konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a group of stored settings, such as data</extracomment>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>StoredCountdown</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is not %3; the countdown shows the fixed instant until it is set again</source>
        <translation>Der Wert „%1“ des Countdowns enthält „%2“; erwartet wird %3. Der Countdown zeigt den festen Zeitpunkt, bis er neu gesetzt wird</translation>
    </message>
    <message>
        <source>a date and time with its offset, such as 2027-06-01T18:30:00+02:00</source>
        <translation>ein Datum mit Uhrzeit und Versatz, etwa 2027-06-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>a number of seconds longer than zero</source>
        <translation>eine Anzahl Sekunden über null</translation>
    </message>
    <message>
        <source>empty while &apos;ends&apos; holds the running end</source>
        <translation>ein leerer Wert, solange &apos;ends&apos; das Ende der laufenden Dauer enthält</translation>
    </message>
    <message>
        <source>a number of milliseconds (the time left of a paused duration)</source>
        <translation>eine Anzahl Millisekunden (die Restzeit einer angehaltenen Dauer)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <extracomment>Caption over the number of days left; centred over its field, keep it short</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>Caption over the number of hours left; centred over its field, keep it short</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Caption over the minutes left, abbreviated; keep it about as short</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <extracomment>Caption over the seconds left, abbreviated; keep it about as short</extracomment>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <extracomment>Hint of the &quot;?&quot; button, which opens the dialog with the About text and the settings</extracomment>
        <translation>Hilfe/Einstellungen</translation>
    </message>
    <message>
        <source>Configure</source>
        <extracomment>Name of the &quot;?&quot; button for screen readers</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <extracomment>Hint of the button that keeps the window above all others; Title Case as the other hints</extracomment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Always on top</source>
        <extracomment>Name of the &quot;T&quot; button for screen readers</extracomment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The initial of &quot;top&quot;; its key is Ctrl+T whatever the letter, and the Information notice names it</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <extracomment>Hint of the button that lets other windows cover the window again</extracomment>
        <translation>Nicht mehr im Vordergrund</translation>
    </message>
    <message>
        <source>Not on top</source>
        <extracomment>Name of the &quot;B&quot; button for screen readers</extracomment>
        <translation>Nicht im Vordergrund</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tempovane @TEMPOVANE_VERSION@
Counts down in days, hours, minutes and
seconds to 1 January 2000, 00:00 local time,
and keeps counting once that has passed.
Please read the notice behind the button.</source>
        <extracomment>Five lines, each as long as the English ones at most: the box does not widen. Keep @TEMPOVANE_VERSION@ as it is: the version number takes its place</extracomment>
        <translation>Tempovane @TEMPOVANE_VERSION@
Zählt in Tagen, Stunden, Minuten und
Sekunden bis 1. Januar 2000, 0:00 Uhr
Ortszeit herunter und zählt danach weiter.
Bitte den Hinweis hinter der Taste lesen.</translation>
    </message>
    <message>
        <source>Click Here For Important Information!</source>
        <extracomment>Button that opens the Information window; it does not widen, so keep the text about as long</extracomment>
        <translation>Wichtige Hinweise – hier klicken!</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>Title of the group of settings</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <extracomment>Caption of the three fields of the target time: hours, minutes and seconds. Little room: the fields start close to its right</extracomment>
        <translation>Zeit (h/m/s):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Color:</source>
        <extracomment>Caption of the list of background colours. Little room, as for all captions on the left</extracomment>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Name of the display size field for screen readers</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button that puts back the default colour, font and size; it is narrow</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Name for screen readers of the area that opens the Information window</extracomment>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Time (h/m/s)</source>
        <translation>Zeit (h/m/s)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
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
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Name of the notice text for screen readers</extracomment>
        <translation>Hinweis</translation>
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
        <translation>Tempovane zählt herunter bis 0:00 Uhr Ortszeit am 1. Januar 2000.
Dieser Zeitpunkt ist vorbei, daher zählt die Uhr nun die Zeit seitdem,
in negativen Zahlen: Tage, Stunden, Minuten und Sekunden.

Mehr über das Programm, diesen Hinweis und seinen Autor steht im Web:



Der Countdown steht im Fenster und als Text seines Eintrags in der
Taskleiste, so bleibt er sichtbar, während das Fenster minimiert ist.

Mit „?“ erhält das Fenster einen Titel, eine Hintergrundfarbe, eine
Schrift und eine Anzeigegröße; OK bewahrt sie für den nächsten Start.
„T“ hält das Fenster über allen anderen, „B“ nimmt das zurück.

Tempovane wird bereitgestellt, wie es ist, ohne jede Gewährleistung.
Es liest keine Ihrer Dateien und sendet nichts irgendwohin; seine
Einstellungen bleiben in Ihrem eigenen Konfigurationsordner.
Danke, dass Sie Tempovane verwenden.</translation>
    </message>
</context>
<context>
    <name>Zero</name>
    <message>
        <source>Countdown reached zero</source>
        <translation>Countdown hat null erreicht</translation>
    </message>
</context>
<context>
    <name>ZeroChoice</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is neither 1 (on) nor 0 (off); the countdown takes it as %3 until it is set again</source>
        <translation>Der Wert „%1“ des Countdowns enthält „%2“, weder 1 (an) noch 0 (aus); der Countdown nimmt ihn als %3, bis er neu gesetzt wird</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>ZeroCommand</name>
    <message>
        <source>The command at zero could not be started: %1 (%2)</source>
        <translation>Der Befehl bei null konnte nicht gestartet werden: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownDialog</name>
    <message>
        <source>Give the countdown a title.</source>
        <translation>Geben Sie dem Countdown einen Titel.</translation>
    </message>
    <message>
        <source>Choose a date and a time.</source>
        <translation>Wählen Sie ein Datum und eine Uhrzeit.</translation>
    </message>
    <message>
        <source>This moment has passed: choose one still ahead.</source>
        <translation>Dieser Zeitpunkt ist vorbei: Wählen Sie einen, der noch bevorsteht.</translation>
    </message>
    <message>
        <source>Choose a moment less than %1 days ahead.</source>
        <translation>Wählen Sie einen Zeitpunkt, der weniger als %1 Tage entfernt ist.</translation>
    </message>
    <message>
        <source>Choose a duration longer than zero.</source>
        <translation>Wählen Sie eine Dauer über null.</translation>
    </message>
    <message>
        <source>Choose a duration shorter than %1 hours.</source>
        <translation>Wählen Sie eine Dauer unter %1 Stunden.</translation>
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
        <translation>Countdown</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Count down &amp;to:</source>
        <translation>Bis zum &amp;Zeitpunkt:</translation>
    </message>
    <message>
        <source>Count down &amp;for:</source>
        <translation>Für die &amp;Dauer:</translation>
    </message>
    <message>
        <source>Count down to</source>
        <translation>Herunterzählen bis</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>Preset durations</source>
        <translation>Vorgegebene Dauern</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Zuletzt:</translation>
    </message>
    <message>
        <source>Recent durations</source>
        <translation>Zuletzt benutzte Dauern</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>Local time, %1</source>
        <translation>Ortszeit, %1</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownMenu</name>
    <message>
        <source>&amp;New countdown…</source>
        <translation>&amp;Neuer Countdown…</translation>
    </message>
    <message>
        <source>&amp;Change countdown…</source>
        <translation>Countdown &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Neu s&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Add 1 minute</source>
        <translation>1 &amp;Minute dazu</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>&amp;Delete countdown…</source>
        <translation>Countdown &amp;löschen…</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>C&amp;ountdowns</source>
        <translation>&amp;Countdowns</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Neuer Countdown</translation>
    </message>
    <message>
        <source>Change countdown</source>
        <translation>Countdown bearbeiten</translation>
    </message>
    <message>
        <source>Delete countdown</source>
        <translation>Countdown löschen</translation>
    </message>
    <message>
        <source>Delete the countdown &quot;%1&quot;? Its settings and its login entry are removed.</source>
        <translation>Den Countdown „%1“ löschen? Seine Einstellungen und sein Anmeldeeintrag werden entfernt.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>tempovane::DateEdit</name>
    <message>
        <source>Calendar</source>
        <extracomment>Name for screen readers of the button beside the date field that opens a calendar</extracomment>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>tempovane::DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm1</name>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (angehalten)</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm2</name>
    <message>
        <source>E-Mail:  </source>
        <extracomment>Before the maker&apos;s e-mail address on the link that writes to it; the address follows the two spaces</extracomment>
        <translation>E-Mail:  </translation>
    </message>
</context>
<context>
    <name>tempovane::ZeroRows</name>
    <message>
        <source>Play a &amp;sound at zero</source>
        <translation>Bei null &amp;Klang abspielen</translation>
    </message>
    <message>
        <source>At zero:</source>
        <translation>Bei null:</translation>
    </message>
    <message>
        <source>Run a co&amp;mmand:</source>
        <translation>Be&amp;fehl ausführen:</translation>
    </message>
    <message>
        <source>Command to run at zero</source>
        <translation>Befehl, der bei null ausgeführt wird</translation>
    </message>
    <message>
        <source>notify-send &quot;Tea is ready&quot;</source>
        <translation>notify-send &quot;Der Tee ist fertig&quot;</translation>
    </message>
    <message>
        <source>Run without a shell, with TEMPOVANE_TITLE and TEMPOVANE_TARGET set</source>
        <translation>Läuft ohne Shell, mit gesetzten TEMPOVANE_TITLE und TEMPOVANE_TARGET</translation>
    </message>
    <message>
        <source>Start ag&amp;ain at zero</source>
        <translation>Bei null neu &amp;beginnen</translation>
    </message>
</context>
</TS>
