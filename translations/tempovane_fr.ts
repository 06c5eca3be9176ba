<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Shows the countdown when you log in</source>
        <translation>Affiche le compte à rebours à l’ouverture de session</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be written: %2</source>
        <translation>L’entrée d’ouverture de session « %1 » ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The login entry &quot;%1&quot; cannot be removed: %2</source>
        <translation>L’entrée d’ouverture de session « %1 » ne peut pas être supprimée : %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--until WHEN, --for DURATION, --profile NAME, --help or --version</source>
        <extracomment>Ends several refusals. Keep the options and their values&apos; names as they are</extracomment>
        <translation>--until WHEN, --for DURATION, --profile NAME, --help ou --version</translation>
    </message>
    <message>
        <source>a date, or a date and time, such as 2027-06-01, &apos;2027-06-01 18:30&apos; or 2027-06-01T18:30+02:00</source>
        <extracomment>What --until takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>une date, ou une date et une heure, par exemple 2027-06-01, &apos;2027-06-01 18:30&apos; ou 2027-06-01T18:30+02:00</translation>
    </message>
    <message>
        <source>a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00</source>
        <extracomment>What --for takes. Keep the examples as they are: they are what the program reads</extracomment>
        <translation>une durée supérieure à zéro, par exemple 90s, 25m, 1h30m, 2d ou 1:30:00</translation>
    </message>
    <message>
        <source>a name of 1 to 64 printable characters without a backslash</source>
        <extracomment>What --profile takes</extracomment>
        <translation>un nom de 1 à 64 caractères imprimables sans barre oblique inverse</translation>
    </message>
    <message>
        <source>%1 after it</source>
        <extracomment>Ends the refusal of an option given last without its value: %1 says what the option takes</extracomment>
        <translation>%1 à sa suite</translation>
    </message>
    <message>
        <source>a value after it</source>
        <translation>une valeur à sa suite</translation>
    </message>
    <message>
        <source>unknown option %1: expected %2</source>
        <extracomment>%1 is the option as written, %2 the list of the program&apos;s options</extracomment>
        <translation>option inconnue %1 ; attendu : %2</translation>
    </message>
    <message>
        <source>%1 without a value: expected %2</source>
        <extracomment>%1 is the option as written, %2 what it takes</extracomment>
        <translation>%1 sans valeur ; attendu : %2</translation>
    </message>
    <message>
        <source>unexpected argument %1: expected options only, %2</source>
        <extracomment>%1 is the argument as written, %2 the list of the program&apos;s options</extracomment>
        <translation>argument inattendu %1 ; seules des options sont attendues : %2</translation>
    </message>
    <message>
        <source>--%1 given %2 times: expected it once</source>
        <extracomment>%1 is the option&apos;s name (until, for or profile), %2 how many times it was given (two or more)</extracomment>
        <translation>--%1 indiquée %2 fois ; attendue une seule fois</translation>
    </message>
    <message>
        <source>--until and --for together: expected one of them</source>
        <translation>--until et --for ensemble ; une seule des deux est attendue</translation>
    </message>
    <message>
        <source>--until %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--until %1 ; attendu : %2</translation>
    </message>
    <message>
        <source>--until %1: expected an instant less than %2 days from now</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--until %1 ; attendu : un instant à moins de %2 jours d’ici</translation>
    </message>
    <message>
        <source>--for %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--for %1 ; attendu : %2</translation>
    </message>
    <message>
        <source>--profile %1: expected %2</source>
        <extracomment>%1 is the value as written, %2 what the option takes</extracomment>
        <translation>--profile %1 ; attendu : %2</translation>
    </message>
    <message>
        <source>cannot open display: DISPLAY is not set (run it in a graphical session)</source>
        <translation>impossible d’ouvrir l’écran : DISPLAY n’est pas défini (lancez-le dans une session graphique)</translation>
    </message>
    <message>
        <source>cannot open display &quot;%1&quot;</source>
        <extracomment>%1 is the X display&apos;s name, such as :0</extracomment>
        <translation>impossible d’ouvrir l’écran « %1 »</translation>
    </message>
    <message>
        <source>--for %1: expected a duration shorter than %2 days</source>
        <extracomment>%1 is the value as written, %2 the number of days</extracomment>
        <translation>--for %1 ; attendu : une durée inférieure à %2 jours</translation>
    </message>
    <message>
        <source>a command to run at zero after it</source>
        <translation>une commande à lancer à zéro à sa suite</translation>
    </message>
    <message>
        <source>--%1 without a countdown: expected --until, --for or --profile</source>
        <translation>--%1 sans compte à rebours ; attendu : --until, --for ou --profile</translation>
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
        <translation>Usage : tempovane [OPTION]... [OPTION Qt]...
Une petite horloge de compte à rebours pour le bureau. Sans option, elle
décompte jusqu’à minuit au début du 1er janvier 2000.

      --until WHEN     décompter jusqu’à WHEN : une date, ou une date et une
                       heure, en heure locale ou avec un décalage sur UTC
                         --until 2027-06-01
                         --until &apos;2027-06-01 18:30&apos;
                         --until 2027-06-01T18:30:45+02:00
      --for DURATION   décompter DURATION à partir de maintenant : 90s, 25m,
                       1h30m, 2d ou h:mm:ss
                         --for 25m
      --profile NAME   un compte à rebours à soi : garde sous NAME sa cible,
                       son titre, sa couleur, sa police, sa taille et sa
                       place, à part des autres fenêtres ; --until ou --for
                       lui donnent une nouvelle cible, NAME seul le reprend
                         --profile work --until 2027-06-01
      --no-sound       ne jouer aucun son à zéro
      --command CMD    lancer CMD à zéro, sans shell : mots séparés par les
                       blancs, des guillemets doubles en gardent un entier ;
                       son environnement contient TEMPOVANE_TITLE et
                       TEMPOVANE_TARGET (l’instant, ISO 8601)
                         --command &apos;notify-send &quot;Le thé est prêt&quot;&apos;
      --repeat         recommencer une durée (--for) à chaque zéro, à
                       partir du moment exact du zéro
                         --for 25m --repeat
                       Avec --profile, ces trois options sont gardées pour
                       le compte à rebours.
  -h, --help           afficher cette aide et quitter
      --version        afficher la version et quitter

Quand un compte à rebours (--until, --for, ou celui d’un profil) atteint
zéro, le son alarm-clock-elapsed du thème sonore est joué, une notification
du bureau le signale jusqu’à ce qu’elle soit fermée (un clic amène la
fenêtre devant ; pour une durée, elle propose « Redémarrer »), la commande
est lancée et la barre des tâches marque la fenêtre si ce n’est pas la
fenêtre active.

Les options standard de Qt sont aussi acceptées, entre autres :
  -platform NAME       le greffon de plateforme de Qt (xcb, offscreen, ...)
  -display DISPLAY     l’écran X à ouvrir, à la place de DISPLAY

Les réglages sont gardés dans $XDG_CONFIG_HOME/tempovane/registry.reg
(~/.config/tempovane/registry.reg). Une option ou une valeur incorrecte
termine le programme avec le code de retour 2. Voir tempovane(1).
</translation>
    </message>
    <message>
        <source>--repeat with --until: expected --for, a duration to start again at each zero</source>
        <translation>--repeat avec --until ; attendu : --for, une durée à recommencer à chaque zéro</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1 Days %2:%3:%4</source>
        <extracomment>The text of the taskbar entry, such as &quot;123 Days 4:5:6&quot;: %1 days, then %2 hours, %3 minutes and %4 seconds, never filled with zeros</extracomment>
        <translation>%1 jours %2:%3:%4</translation>
    </message>
    <message>
        <source>Press</source>
        <extracomment>While no target is set, the four fields read &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, one word each, left to right: a sentence pointing at the &quot;?&quot; button. The second field keeps the &quot;?&quot;; the last field is the narrowest</extracomment>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Third of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;</extracomment>
        <translation>pour</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Last of the four words &quot;Press&quot;, &quot;?&quot;, &quot;to&quot;, &quot;Set&quot;, in the narrowest field</extracomment>
        <translation>régler</translation>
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
        <translation>elle ne nomme aucun programme</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>The settings cannot be kept: no home folder is set for this user</source>
        <translation>Les réglages ne peuvent pas être gardés : aucun dossier personnel n’est défini pour cet utilisateur</translation>
    </message>
    <message>
        <source>an invalid key name</source>
        <translation>un nom de clé incorrect</translation>
    </message>
    <message>
        <source>a key more than %1 levels deep</source>
        <extracomment>What is wrong with a line of the settings file, named in brackets after the line in the message about such lines; %1 is a number</extracomment>
        <translation>une clé à plus de %1 niveaux de profondeur</translation>
    </message>
    <message>
        <source>a key name longer than %1 characters</source>
        <translation>un nom de clé de plus de %1 caractères</translation>
    </message>
    <message>
        <source>hex data cut off by a blank line or the end of the file</source>
        <translation>des données hexadécimales coupées par une ligne vide ou la fin du fichier</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>du texte qui n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <extracomment>%1 is the first line a registry export starts with</extracomment>
        <translation>la première ligne n’est pas « %1 »</translation>
    </message>
    <message>
        <source>a line that is neither a key, a value nor a comment</source>
        <translation>une ligne qui n’est ni une clé, ni une valeur, ni un commentaire</translation>
    </message>
    <message>
        <source>a key line without its closing bracket</source>
        <translation>une ligne de clé sans son crochet fermant</translation>
    </message>
    <message>
        <source>a key line without a hive</source>
        <translation>une ligne de clé sans ruche</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>une valeur avant la première clé</translation>
    </message>
    <message>
        <source>a value name without its closing quote or with an unknown escape</source>
        <translation>un nom de valeur sans son guillemet fermant ou avec un échappement inconnu</translation>
    </message>
    <message>
        <source>an invalid value name</source>
        <translation>un nom de valeur incorrect</translation>
    </message>
    <message>
        <source>a value name not followed by &quot;=&quot;</source>
        <translation>un nom de valeur non suivi de « = »</translation>
    </message>
    <message>
        <source>a text without its closing quote or with an unknown escape</source>
        <translation>un texte sans son guillemet fermant ou avec un échappement inconnu</translation>
    </message>
    <message>
        <source>more text after the value</source>
        <translation>du texte en plus après la valeur</translation>
    </message>
    <message>
        <source>a dword that is not one to eight hexadecimal digits</source>
        <translation>un dword qui n’est pas fait de une à huit chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a value type that is not one to eight hexadecimal digits</source>
        <translation>un type de valeur qui n’est pas fait de une à huit chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>an unknown kind of value</source>
        <translation>un genre de valeur inconnu</translation>
    </message>
    <message>
        <source>bytes that are not comma-separated hexadecimal pairs</source>
        <translation>des octets qui ne sont pas des paires hexadécimales séparées par des virgules</translation>
    </message>
    <message>
        <source>UTF-16 text that ends in half a character</source>
        <translation>du texte UTF-16 qui se termine au milieu d’un caractère</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Le fichier de réglages « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The settings cannot be saved to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why the save failed</extracomment>
        <translation>Les réglages ne peuvent pas être enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3). It was moved to &quot;%4&quot; and the settings start afresh</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 the path the file was moved to</extracomment>
        <translation>Le fichier de réglages « %1 » est endommagé à la ligne %2 (%3). Il a été déplacé vers « %4 » et les réglages repartent de zéro</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2 (%3) and could not be moved aside (%4). The stored settings are not used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 a line number, %3 what is wrong with the line, %4 why it could not be moved</extracomment>
        <translation>Le fichier de réglages « %1 » est endommagé à la ligne %2 (%3) et n’a pas pu être mis de côté (%4). Les réglages enregistrés ne sont pas utilisés</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a link to &quot;%2&quot;, which does not exist. The settings start from their defaults</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path the link points to</extracomment>
        <translation>Le fichier de réglages « %1 » est un lien vers « %2 », qui n’existe pas. Les réglages partent de leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>line %1, %2 (%3)</source>
        <extracomment>One unreadable line in the message about them: %1 its number, %2 its text, %3 what is wrong with it</extracomment>
        <translation>ligne %1, %2 (%3)</translation>
    </message>
    <message>
        <source>; and one more line</source>
        <extracomment>After the first five unreadable lines; %1 is two or more</extracomment>
        <translation> ; et encore une ligne</translation>
    </message>
    <message>
        <source>; and %1 more lines</source>
        <translation> ; et encore %1 lignes</translation>
    </message>
    <message>
        <source>a line that cannot be read. It is kept as it stands</source>
        <translation>une ligne illisible. Elle est gardée telle quelle et n’est pas utilisée</translation>
    </message>
    <message>
        <source>%1 lines that cannot be read. They are kept as they stand</source>
        <translation>%1 lignes illisibles. Elles sont gardées telles quelles et ne sont pas utilisées</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; has %2 and not used: %3</source>
        <extracomment>%1 is the settings file&apos;s path; %2 is &quot;a line that cannot be read. It is kept as it stands&quot; or its plural, which &quot;and not used&quot; goes on from (a translation may take those words into %2); %3 names the lines one by one</extracomment>
        <translation>Le fichier de réglages « %1 » contient %2 : %3</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be created: the name is not valid</source>
        <translation>La clé « %1 » ne peut pas être créée : le nom est incorrect</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the name is not valid</source>
        <translation>La valeur « %1 » ne peut pas être écrite : le nom est incorrect</translation>
    </message>
    <message>
        <source>These settings were not saved to &quot;%1&quot;: %2 (%3)</source>
        <translation>Ces réglages n’ont pas été enregistrés dans « %1 » : %2 (%3)</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be written: the key &quot;%2&quot; does not exist</source>
        <extracomment>%1 is the name of a setting, %2 the registry key it belongs to</extracomment>
        <translation>La valeur « %1 » ne peut pas être écrite : la clé « %2 » n’existe pas</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is in use by another program. The settings are kept and saved as soon as it is free</source>
        <translation>Le fichier de réglages « %1 » est utilisé par un autre programme. Les réglages sont gardés et enregistrés dès qu’il est libre</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>another program is writing the file</source>
        <translation>un autre programme est en train d’écrire le fichier</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and the folder &quot;%2&quot; does not exist</source>
        <extracomment>Why a save failed: %1 is the path the settings file&apos;s link points to, %2 a folder of it</extracomment>
        <translation>c’est un lien vers « %1 », et le dossier « %2 » n’existe pas</translation>
    </message>
    <message>
        <source>the file is damaged and could not be moved aside</source>
        <translation>le fichier est endommagé et n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be removed: the name is not valid</source>
        <translation>La clé « %1 » ne peut pas être supprimée : le nom est incorrect</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the stored colour&apos;s text, which is neither a colour&apos;s name nor a number</extracomment>
        <translation>« %1 » n’est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>Type de données incorrect pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a stored setting, such as fontsize</extracomment>
        <translation>Impossible d’écrire les données de « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the name of a group of stored settings, such as data</extracomment>
        <translation>Impossible de créer la clé %1</translation>
    </message>
</context>
<context>
    <name>StoredCountdown</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is not %3; the countdown shows the fixed instant until it is set again</source>
        <translation>La valeur « %1 » du compte à rebours contient « %2 » ; attendu : %3. Le compte à rebours montre l’instant fixe jusqu’à ce qu’il soit de nouveau réglé</translation>
    </message>
    <message>
        <source>a date and time with its offset, such as 2027-06-01T18:30:00+02:00</source>
        <translation>une date et une heure avec leur décalage, par exemple 2027-06-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>a number of seconds longer than zero</source>
        <translation>un nombre de secondes supérieur à zéro</translation>
    </message>
    <message>
        <source>empty while &apos;ends&apos; holds the running end</source>
        <translation>une valeur vide tant que &apos;ends&apos; contient la fin en cours</translation>
    </message>
    <message>
        <source>a number of milliseconds (the time left of a paused duration)</source>
        <translation>un nombre de millisecondes (le temps restant d’une durée en pause)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <extracomment>Caption over the number of days left; centred over its field, keep it short</extracomment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>Caption over the number of hours left; centred over its field, keep it short</extracomment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Caption over the minutes left, abbreviated; keep it about as short</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <extracomment>Caption over the seconds left, abbreviated; keep it about as short</extracomment>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <extracomment>Hint of the &quot;?&quot; button, which opens the dialog with the About text and the settings</extracomment>
        <translation>Aide/Réglages</translation>
    </message>
    <message>
        <source>Configure</source>
        <extracomment>Name of the &quot;?&quot; button for screen readers</extracomment>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <extracomment>Hint of the button that keeps the window above all others; Title Case as the other hints</extracomment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Always on top</source>
        <extracomment>Name of the &quot;T&quot; button for screen readers</extracomment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The initial of &quot;top&quot;; its key is Ctrl+T whatever the letter, and the Information notice names it</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <extracomment>Hint of the button that lets other windows cover the window again</extracomment>
        <translation>Ne plus garder au premier plan</translation>
    </message>
    <message>
        <source>Not on top</source>
        <extracomment>Name of the &quot;B&quot; button for screen readers</extracomment>
        <translation>Pas au premier plan</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tempovane @TEMPOVANE_VERSION@
Counts down in days, hours, minutes and
seconds to 1 January 2000, 00:00 local time,
and keeps counting once that has passed.
Please read the notice behind the button.</source>
        <extracomment>Five lines, each as long as the English ones at most: the box does not widen. Keep @TEMPOVANE_VERSION@ as it is: the version number takes its place</extracomment>
        <translation>Tempovane @TEMPOVANE_VERSION@
Décompte les jours, heures, minutes et
secondes jusqu’au 1er janvier 2000 à 0 h,
heure locale, puis continue au-delà.
Veuillez lire l’avis derrière le bouton.</translation>
    </message>
    <message>
        <source>Click Here For Important Information!</source>
        <extracomment>Button that opens the Information window; it does not widen, so keep the text about as long</extracomment>
        <translation>Infos importantes : cliquez ici !</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>Title of the group of settings</extracomment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <extracomment>Caption of the three fields of the target time: hours, minutes and seconds. Little room: the fields start close to its right</extracomment>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Color:</source>
        <extracomment>Caption of the list of background colours. Little room, as for all captions on the left</extracomment>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Name of the display size field for screen readers</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button that puts back the default colour, font and size; it is narrow</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Name for screen readers of the area that opens the Information window</extracomment>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Time (h/m/s)</source>
        <translation>Heure (h/m/s)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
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
        <translation>Informations</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Name of the notice text for screen readers</extracomment>
        <translation>Avis</translation>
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
        <translation>Tempovane décompte jusqu’au 1er janvier 2000 à 0 h, heure locale.
Ce moment est passé : l’horloge compte donc le temps écoulé depuis,
en nombres négatifs : jours, heures, minutes et secondes.

Le programme, cet avis et leur auteur sont présentés sur le web :



Le décompte s’affiche dans la fenêtre et comme texte de son entrée
dans la barre des tâches : il reste visible quand la fenêtre est réduite.

« ? » donne à la fenêtre un titre, une couleur de fond, une police et
une taille d’affichage ; OK les conserve pour le prochain démarrage.
« T » garde la fenêtre au-dessus des autres, « B » annule cela.

Tempovane est fourni tel quel, sans garantie d’aucune sorte.
Il ne lit aucun de vos fichiers et n’envoie rien nulle part ; ses
réglages restent dans votre propre dossier de configuration.
Merci d’utiliser Tempovane.</translation>
    </message>
</context>
<context>
    <name>Zero</name>
    <message>
        <source>Countdown reached zero</source>
        <translation>Le compte à rebours a atteint zéro</translation>
    </message>
</context>
<context>
    <name>ZeroChoice</name>
    <message>
        <source>The countdown&apos;s value &apos;%1&apos; holds &apos;%2&apos;, which is neither 1 (on) nor 0 (off); the countdown takes it as %3 until it is set again</source>
        <translation>La valeur « %1 » du compte à rebours contient « %2 », ni 1 (activé) ni 0 (désactivé) ; le compte à rebours la prend pour %3 jusqu’à ce qu’elle soit de nouveau réglée</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>ZeroCommand</name>
    <message>
        <source>The command at zero could not be started: %1 (%2)</source>
        <translation>La commande à zéro n’a pas pu être lancée : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownDialog</name>
    <message>
        <source>Give the countdown a title.</source>
        <translation>Donnez un titre au compte à rebours.</translation>
    </message>
    <message>
        <source>Choose a date and a time.</source>
        <translation>Choisissez une date et une heure.</translation>
    </message>
    <message>
        <source>This moment has passed: choose one still ahead.</source>
        <translation>Ce moment est passé : choisissez-en un encore à venir.</translation>
    </message>
    <message>
        <source>Choose a moment less than %1 days ahead.</source>
        <translation>Choisissez un moment à moins de %1 jours d’ici.</translation>
    </message>
    <message>
        <source>Choose a duration longer than zero.</source>
        <translation>Choisissez une durée supérieure à zéro.</translation>
    </message>
    <message>
        <source>Choose a duration shorter than %1 hours.</source>
        <translation>Choisissez une durée inférieure à %1 heures.</translation>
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
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>Count down &amp;to:</source>
        <translation>Décompter &amp;jusqu’à :</translation>
    </message>
    <message>
        <source>Count down &amp;for:</source>
        <translation>Décompter &amp;pendant :</translation>
    </message>
    <message>
        <source>Count down to</source>
        <translation>Décompter jusqu’à</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Préréglages :</translation>
    </message>
    <message>
        <source>Preset durations</source>
        <translation>Durées préréglées</translation>
    </message>
    <message>
        <source>Recent:</source>
        <translation>Récentes :</translation>
    </message>
    <message>
        <source>Recent durations</source>
        <translation>Durées récentes</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>Local time, %1</source>
        <translation>Heure locale, %1</translation>
    </message>
</context>
<context>
    <name>tempovane::CountdownMenu</name>
    <message>
        <source>&amp;New countdown…</source>
        <translation>&amp;Nouveau compte à rebours…</translation>
    </message>
    <message>
        <source>&amp;Change countdown…</source>
        <translation>&amp;Modifier le compte à rebours…</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Redémarrer</translation>
    </message>
    <message>
        <source>&amp;Add 1 minute</source>
        <translation>&amp;Ajouter 1 minute</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Delete countdown…</source>
        <translation>&amp;Supprimer le compte à rebours…</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Re&amp;prendre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>C&amp;ountdowns</source>
        <translation>&amp;Comptes à rebours</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Nouveau compte à rebours</translation>
    </message>
    <message>
        <source>Change countdown</source>
        <translation>Modifier le compte à rebours</translation>
    </message>
    <message>
        <source>Delete countdown</source>
        <translation>Supprimer le compte à rebours</translation>
    </message>
    <message>
        <source>Delete the countdown &quot;%1&quot;? Its settings and its login entry are removed.</source>
        <translation>Supprimer le compte à rebours « %1 » ? Ses réglages et son entrée d’ouverture de session sont supprimés.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>tempovane::DateEdit</name>
    <message>
        <source>Calendar</source>
        <extracomment>Name for screen readers of the button beside the date field that opens a calendar</extracomment>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>tempovane::DesktopNotification</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm1</name>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pause)</translation>
    </message>
</context>
<context>
    <name>tempovane::TForm2</name>
    <message>
        <source>E-Mail:  </source>
        <extracomment>Before the maker&apos;s e-mail address on the link that writes to it; the address follows the two spaces</extracomment>
        <translation>Courriel :  </translation>
    </message>
</context>
<context>
    <name>tempovane::ZeroRows</name>
    <message>
        <source>Play a &amp;sound at zero</source>
        <translation>Jouer un &amp;son à zéro</translation>
    </message>
    <message>
        <source>At zero:</source>
        <translation>À zéro :</translation>
    </message>
    <message>
        <source>Run a co&amp;mmand:</source>
        <translation>Lancer une &amp;commande :</translation>
    </message>
    <message>
        <source>Command to run at zero</source>
        <translation>Commande à lancer à zéro</translation>
    </message>
    <message>
        <source>notify-send &quot;Tea is ready&quot;</source>
        <translation>notify-send &quot;Le thé est prêt&quot;</translation>
    </message>
    <message>
        <source>Run without a shell, with TEMPOVANE_TITLE and TEMPOVANE_TARGET set</source>
        <translation>Lancée sans shell, avec TEMPOVANE_TITLE et TEMPOVANE_TARGET définis</translation>
    </message>
    <message>
        <source>Start ag&amp;ain at zero</source>
        <translation>Recommencer à chaque &amp;zéro</translation>
    </message>
</context>
</TS>
