<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutScreen</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Solvane</source>
        <translation>Solvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Solvane.
That’s it.</source>
        <translation>Solvane.
C’est tout.</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>À propos de Solvane</translation>
    </message>
</context>
<context>
    <name>AlsoShowScreen</name>
    <message>
        <source>Also show</source>
        <translation>Afficher aussi</translation>
    </message>
    <message>
        <source>The popover has room for %1. Uncheck one to choose another.</source>
        <translation>La fenêtre a de la place pour %1. Décochez-en un pour en choisir un autre.</translation>
    </message>
    <message>
        <source>Shown under the progress, in the order checked, up to %1.</source>
        <translation>Affichés sous la progression, dans l’ordre où ils sont cochés, jusqu’à %1.</translation>
    </message>
</context>
<context>
    <name>AlsoShownRow</name>
    <message>
        <source>Work day</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%1, off, %2</source>
        <extracomment>A row under the percentage on a day the work day does not run: %1 is the span&apos;s name (&quot;Work day&quot;), %2 when the next one starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>%1, jour de repos, %2</translation>
    </message>
    <message>
        <source>%1, %2 percent left, %3</source>
        <extracomment>A row under the percentage: %1 is the span&apos;s name (&quot;This week&quot;), %2 a number of percent, %3 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1, encore %2 pour cent, %3</translation>
    </message>
    <message>
        <source>%1, %2 percent elapsed, %3</source>
        <translation>%1, %2 pour cent écoulés, %3</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>In place of a row&apos;s percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>repos</translation>
    </message>
</context>
<context>
    <name>BackgroundPortalLoginItems</name>
    <message>
        <source>Solvane starts when you log in, to show the day in the panel.</source>
        <translation>Solvane démarre à l’ouverture de session pour afficher la journée dans le tableau de bord.</translation>
    </message>
    <message>
        <source>The desktop&apos;s background portal did not answer: %1</source>
        <translation>Le portail d’arrière-plan du bureau n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to start when you log in.</source>
        <translation>Le bureau n’a pas permis à Solvane de démarrer à l’ouverture de session.</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to stop starting when you log in.</source>
        <translation>Le bureau n’a pas permis à Solvane de ne plus démarrer à l’ouverture de session.</translation>
    </message>
    <message>
        <source>The desktop could not change whether Solvane starts when you log in.</source>
        <translation>Le bureau n’a pas pu changer le démarrage de Solvane à l’ouverture de session.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--watch is not available in this program</source>
        <comment>error</comment>
        <extracomment>The --watch option where this program cannot follow the clock.</extracomment>
        <translation>--watch n’est pas disponible dans ce programme</translation>
    </message>
    <message>
        <source>write error</source>
        <comment>error</comment>
        <extracomment>Standard output could not be written (a full disk, a closed pipe).</extracomment>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <comment>error</comment>
        <translation>l’option «&#xa0;%1&#xa0;» nécessite un argument</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos;: expected text, json, waybar or genmon</source>
        <comment>error</comment>
        <extracomment>Keep the format names as they are: they are what the user types.</extracomment>
        <translation>format «&#xa0;%1&#xa0;» non valide&#xa0;: text, json, waybar ou genmon attendu</translation>
    </message>
    <message>
        <source>invalid --at: %1</source>
        <comment>error</comment>
        <extracomment>%1 says what is wrong with the instant, such as: &apos;tomorrow&apos; is not a valid instant: expected @SECONDS or an ISO 8601 date and time...</extracomment>
        <translation>--at non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>--tz needs a time zone name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>--tz attend le nom d’un fuseau horaire, comme Europe/Paris</translation>
    </message>
    <message>
        <source>unknown time zone &apos;%1&apos;: expected an IANA name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>fuseau horaire «&#xa0;%1&#xa0;» inconnu&#xa0;: un nom IANA est attendu, comme Europe/Paris</translation>
    </message>
    <message>
        <source>--watch follows the clock: it cannot be combined with --at</source>
        <comment>error</comment>
        <translation>--watch suit l’horloge&#xa0;: il ne se combine pas avec --at</translation>
    </message>
    <message>
        <source>missing command; try &apos;solvane status&apos; or &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the commands in quotes as they are.</extracomment>
        <translation>commande manquante&#xa0;; essayez «&#xa0;solvane status&#xa0;» ou «&#xa0;solvane --help&#xa0;»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; try &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the command in quotes as it is.</extracomment>
        <translation>commande «&#xa0;%1&#xa0;» inconnue&#xa0;; essayez «&#xa0;solvane --help&#xa0;»</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the value the user typed, %2 says what is wrong with it (such as &quot;expected day, week, month or year&quot;). Keep the names of the spans (day, week, month, year) as they are.</extracomment>
        <translation>période non valide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>invalid window &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the window the user typed (such as 09:00-17:30), %2 says what is wrong with it (such as &quot;expected HH:MM-HH:MM, such as 09:00-17:30&quot;).</extracomment>
        <translation>plage horaire non valide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>invalid days &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the days the user typed (such as Mon-Fri), %2 says what is wrong with them (such as &quot;expected days such as Mon-Fri or Sat,Sun&quot;).</extracomment>
        <translation>jours non valides «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>invalid week start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the day the user typed (such as Mon), %2 says what is wrong with it (such as &quot;expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun&quot;).</extracomment>
        <translation>début de semaine non valide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--window is a span of its own: it cannot be combined with --span</source>
        <comment>error</comment>
        <translation>--window définit à lui seul une période&#xa0;: il ne se combine pas avec --span</translation>
    </message>
    <message>
        <source>--days needs a --window to run on those days</source>
        <comment>error</comment>
        <translation>--days demande une plage --window qui s’applique ces jours-là</translation>
    </message>
    <message>
        <source>--week-start needs --span week</source>
        <comment>error</comment>
        <extracomment>Keep &quot;--span week&quot; as it is: it is what the user types.</extracomment>
        <translation>--week-start demande --span week</translation>
    </message>
    <message>
        <source>Usage: solvane
  or:  solvane status [OPTION]...
Without a command, run Solvane in the panel: a strip that fills as the day
passes, and a popover with the day&apos;s percentage and the time left.
With &apos;status&apos;, print how much of the current calendar day has elapsed, as one
line.

  --format=FORMAT  text (the default): 42% of today · 13h 55m remaining
                   json: the day&apos;s start and end in seconds since 1970, the
                     fraction, percentage, minutes and text remaining, the
                     seconds until the panel would next update, and the zone
                   waybar: an object for a waybar custom module
                   genmon: the text, bar, tooltip and click for Xfce&apos;s Generic
                     Monitor plugin, which runs the command itself every
                     period and reads its output once it ends: enter
                     &apos;solvane status --format genmon&apos; there, without --watch
                   text, genmon and waybar&apos;s text and tooltip are in the
                     user&apos;s language; json, for scripts, is the same in
                     every language
  --at=INSTANT     describe INSTANT instead of now: @SECONDS since 1970 (a
                   fraction allowed), or an ISO 8601 date and time with an
                   offset or Z, such as 2026-12-18T09:30:00+01:00; in the
                   years 0000 to 9999 (UTC)
  --tz=ZONE        use the IANA time zone ZONE, such as Europe/Paris, instead
                   of the user&apos;s (TZ, else the system&apos;s)
  --span=SPAN      measure against SPAN instead of the calendar day: day, week,
                   month or year (local dates, DST changes counted as they
                   happen); json adds span, state and stateEndsIn
  --week-start=DAY the day a week starts on with --span week, such as Mon or
                   Sun; the locale&apos;s first day of the week by default
  --day-start=HH:MM
                   start the day at the wall time HH:MM instead of midnight,
                   such as 04:00: before it, it is still the day before; with
                   the day only, not with --window or another --span
  --window=HH:MM-HH:MM
                   measure against a daily window of wall time, such as
                   09:00-17:30, or 22:00-06:00 past midnight (the day it
                   starts on); before, after it and on days off the time
                   left counts to its next start
  --days=DAYS      the days the window runs, such as Mon-Fri or Mon,Wed,Fri;
                   the others are off
      --watch      print a new line whenever the panel would update: just
                   after each whole percent and each whole minute (of the
                   span, and at each change of its state, with a span), and
                   at once when the clock is set, the time zone changes, the
                   machine wakes or a new day begins; until interrupted
      --help       display this help and exit
      --version    output version information and exit

Exit status: 0 if OK, 1 if the line could not be written, 2 for bad usage.
</source>
        <comment>--help</comment>
        <extracomment>The whole of `solvane --help`. Keep the lines within 80 columns, the options, the format names and the commands in quotes as they are, and the example line in the text format as your language prints it.</extracomment>
        <translation>Utilisation&#xa0;: solvane
         ou&#xa0;: solvane status [OPTION]...
Sans commande, lance Solvane dans le tableau de bord&#xa0;: une barre qui se
remplit au fil de la journée, et une fenêtre avec le pourcentage de la journée
et le temps restant.
Avec «&#xa0;status&#xa0;», affiche sur une ligne la part écoulée du jour civil en
cours.

  --format=FORMAT  text (par défaut)&#xa0;:
                     42&#x202f;% de la journée · il reste 13 h 55 min
                   json&#xa0;: le début et la fin du jour en secondes depuis 1970,
                     la fraction, le pourcentage, les minutes et le texte du
                     temps restant, les secondes avant la prochaine mise à
                     jour du tableau de bord, et le fuseau horaire
                   waybar&#xa0;: un objet pour un module personnalisé de waybar
                   genmon&#xa0;: le texte, la barre, l’infobulle et le clic pour
                     le greffon Generic Monitor de Xfce, qui lance lui-même la
                     commande à chaque période et lit sa sortie quand elle se
                     termine&#xa0;: y saisir &apos;solvane status --format genmon&apos;,
                     sans --watch
                   text, genmon et le texte et l’infobulle de waybar sont
                     dans la langue de l’utilisateur&#xa0;; json, pour les
                     scripts, est le même dans toutes les langues
  --at=INSTANT     décrire INSTANT au lieu de maintenant&#xa0;: @SECONDES depuis
                   1970 (une fraction est permise), ou une date et une heure
                   ISO 8601 avec un décalage ou Z, comme
                   2026-12-18T09:30:00+01:00&#xa0;; entre les années 0000 et
                   9999 (UTC)
  --tz=FUSEAU      utiliser le fuseau horaire IANA FUSEAU, comme Europe/Paris,
                   au lieu de celui de l’utilisateur (TZ, sinon celui du
                   système)
  --span=PÉRIODE   mesurer par rapport à PÉRIODE au lieu du jour civil&#xa0;: day
                   (jour), week (semaine), month (mois) ou year (année), en
                   dates locales, changements d’heure comptés comme ils ont
                   lieu&#xa0;; json ajoute span, state et stateEndsIn
  --week-start=JOUR
                   le jour où commence une semaine avec --span week, comme
                   Mon ou Sun&#xa0;; par défaut, le premier jour de la semaine
                   des paramètres régionaux
  --day-start=HH:MM
                   commencer la journée à l’heure HH:MM au lieu de minuit,
                   comme 04:00&#xa0;: avant, c’est encore la veille&#xa0;; avec le
                   jour seulement, ni avec --window ni avec un autre --span
  --window=HH:MM-HH:MM
                   mesurer par rapport à une plage horaire quotidienne, comme
                   09:00-17:30, ou 22:00-06:00 au-delà de minuit (elle
                   appartient au jour où elle commence)&#xa0;; avant, après elle
                   et les jours de repos, le temps restant se compte jusqu’à
                   son prochain début
  --days=JOURS     les jours où la plage s’applique, comme Mon-Fri ou
                   Mon,Wed,Fri&#xa0;; les autres sont des jours de repos
      --watch      afficher une nouvelle ligne chaque fois que le tableau de
                   bord se mettrait à jour&#xa0;: juste après chaque nouveau pour
                   cent et chaque minute entière (de la période, et à chaque
                   changement de son état, avec une période), et aussitôt
                   quand l’heure est réglée, que le fuseau horaire change, que
                   la machine sort de veille ou qu’un nouveau jour
                   commence&#xa0;; jusqu’à interruption
      --help       afficher cette aide et quitter
      --version    afficher les informations de version et quitter

Code de sortie&#xa0;: 0 si tout va bien, 1 si la ligne n’a pas pu être écrite, 2
en cas de mauvaise utilisation.
</translation>
    </message>
    <message>
        <source>invalid day start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the time the user typed (such as 04:00), %2 says what is wrong with it (such as &quot;expected a time HH:MM from 00:00 to 23:59, such as 04:00&quot;).</extracomment>
        <translation>début de journée non valide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --window</source>
        <comment>error</comment>
        <extracomment>Keep --day-start and --window as they are: they are what the user types.</extracomment>
        <translation>--day-start décale la journée&#xa0;: il ne se combine pas avec --window</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --span %1</source>
        <comment>error</comment>
        <extracomment>%1 is the span the user chose: week, month or year. Keep --day-start and --span as they are.</extracomment>
        <translation>--day-start décale la journée&#xa0;: il ne se combine pas avec --span %1</translation>
    </message>
    <message>
        <source>expected day, week, month or year</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a span typed. Keep the names of the spans as they are.</extracomment>
        <translation>day, week, month ou year attendu</translation>
    </message>
    <message>
        <source>expected HH:MM-HH:MM, such as 09:00-17:30</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a window typed. Keep HH:MM-HH:MM and the times as they are.</extracomment>
        <translation>HH:MM-HH:MM attendu, comme 09:00-17:30</translation>
    </message>
    <message>
        <source>the window starts and ends at the same time</source>
        <comment>error detail</comment>
        <extracomment>A window typed whose start and end are the same, such as 09:00-09:00.</extracomment>
        <translation>la plage horaire commence et finit à la même heure</translation>
    </message>
    <message>
        <source>expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a day typed. Keep the names of the days as they are: they are what the user types.</extracomment>
        <translation>un jour comme Mon, Tue, Wed, Thu, Fri, Sat ou Sun attendu</translation>
    </message>
    <message>
        <source>expected days such as Mon-Fri or Sat,Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with days typed. Keep Mon-Fri and Sat,Sun as they are: they are what the user types.</extracomment>
        <translation>des jours comme Mon-Fri ou Sat,Sun attendus</translation>
    </message>
    <message>
        <source>expected a time HH:MM from 00:00 to 23:59, such as 04:00</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a time typed. Keep HH:MM and the times as they are.</extracomment>
        <translation>une heure HH:MM de 00:00 à 23:59 attendue, comme 04:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of seconds: expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Keep @SECONDS and the instant as they are: they are what the user types.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de secondes&#xa0;: @SECONDS ou une date et une heure ISO 8601 avec un décalage attendu, comme 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite number of seconds</source>
        <comment>error detail</comment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre fini de secondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the supported range: the years 0000 to 9999, in UTC</source>
        <comment>error detail</comment>
        <translation>«&#xa0;%1&#xa0;» est hors de la plage prise en charge&#xa0;: les années 0000 à 9999, en UTC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid instant: %2</source>
        <comment>error detail</comment>
        <extracomment>%2 is one of the reasons that follow it, such as &quot;the month must be 01 to 12&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un instant valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Why a text is not an instant, after &quot;&apos;...&apos; is not a valid instant: &quot;. Keep @SECONDS and the instant as they are.</extracomment>
        <translation>@SECONDS ou une date et une heure ISO 8601 avec un décalage attendu, comme 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>the seconds need two digits</source>
        <comment>error detail</comment>
        <translation>les secondes demandent deux chiffres</translation>
    </message>
    <message>
        <source>a decimal sign must be followed by digits</source>
        <comment>error detail</comment>
        <translation>un séparateur décimal doit être suivi de chiffres</translation>
    </message>
    <message>
        <source>the offset needs two digits of hours, such as +01:00</source>
        <comment>error detail</comment>
        <translation>le décalage demande deux chiffres pour les heures, comme +01:00</translation>
    </message>
    <message>
        <source>the offset&apos;s minutes need two digits, such as +05:30</source>
        <comment>error detail</comment>
        <translation>les minutes du décalage demandent deux chiffres, comme +05:30</translation>
    </message>
    <message>
        <source>an offset from UTC or Z is required, such as 2026-12-18T09:30:00+01:00 or 2026-12-18T08:30:00Z</source>
        <comment>error detail</comment>
        <extracomment>Keep the instants and Z as they are.</extracomment>
        <translation>un décalage par rapport à UTC ou Z est requis, comme 2026-12-18T09:30:00+01:00 ou 2026-12-18T08:30:00Z</translation>
    </message>
    <message>
        <source>unexpected text after the offset</source>
        <comment>error detail</comment>
        <translation>texte inattendu après le décalage</translation>
    </message>
    <message>
        <source>the month must be 01 to 12</source>
        <comment>error detail</comment>
        <translation>le mois doit aller de 01 à 12</translation>
    </message>
    <message>
        <source>that day does not exist in that month</source>
        <comment>error detail</comment>
        <translation>ce jour n’existe pas dans ce mois</translation>
    </message>
    <message>
        <source>the time of day must be 00:00:00 to 23:59:59</source>
        <comment>error detail</comment>
        <translation>l’heure doit aller de 00:00:00 à 23:59:59</translation>
    </message>
    <message>
        <source>the offset must be within ±23:59</source>
        <comment>error detail</comment>
        <translation>le décalage doit rester dans ±23:59</translation>
    </message>
</context>
<context>
    <name>DayTexts</name>
    <message>
        <source>%1%</source>
        <comment>whole percentage</comment>
        <extracomment>The day&apos;s elapsed share as a whole percentage (%1, a number). Spell the sign and its spacing as your language writes a percentage; a space belongs there as a no-break space.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>%Lnm remaining</source>
        <comment>time left: minutes only</comment>
        <extracomment>The time left in the day when less than an hour is left; %n is the number of minutes. Keep it short: it follows the percentage in the panel item&apos;s tooltip.</extracomment>
        <translation>
            <numerusform>il reste %Ln min</numerusform>
            <numerusform>il reste %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnh remaining</source>
        <comment>time left: hours only</comment>
        <extracomment>The time left in the day in whole hours; %n is the number of hours.</extracomment>
        <translation>
            <numerusform>il reste %Ln h</numerusform>
            <numerusform>il reste %Ln h</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h %2m remaining</source>
        <comment>time left: hours and minutes</comment>
        <extracomment>The time left in the day: %1 hours and %2 minutes (1 to 59).</extracomment>
        <translation>il reste %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 of today · %2</source>
        <comment>panel item tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage as written above (&quot;42%&quot;), %2 the time left (&quot;13h 55m remaining&quot;).</extracomment>
        <translation>%1 de la journée · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left (&quot;13 hours 55 minutes remaining&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, %1 pour cent de la journée écoulée, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed</source>
        <comment>panel item title</comment>
        <extracomment>The panel item&apos;s title, which panels may read out as its name: %1 is a number of percent. Solvane is the application&apos;s name. It leaves out the time left, so that it changes only with the percentage.</extracomment>
        <translation>Solvane, %1 pour cent de la journée écoulée</translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day</comment>
        <extracomment>A time written out for a screen reader, the days part when it is exactly one day; %1 is the number 1.</extracomment>
        <translation>%1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days</comment>
        <extracomment>A time written out for a screen reader, the days part; %n is the number of days (never 1).</extracomment>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day, after in</comment>
        <extracomment>As &quot;%1 day&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 1 day&quot;), for languages whose words change there.</extracomment>
        <translation>%1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days, after in</comment>
        <extracomment>As &quot;%n days&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 2 days&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <comment>spoken time: one hour</comment>
        <extracomment>A time written out for a screen reader, the hours part when it is exactly one hour; %1 is the number 1.</extracomment>
        <translation>%1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <comment>spoken time: hours</comment>
        <extracomment>A time written out for a screen reader, the hours part; %n is the number of hours (never 1).</extracomment>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 minute</source>
        <comment>spoken time: one minute</comment>
        <extracomment>A time written out for a screen reader, the minutes part when it is exactly one minute; %1 is the number 1.</extracomment>
        <translation>%1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <comment>spoken time: minutes</comment>
        <extracomment>A time written out for a screen reader, the minutes part; %n is the number of minutes (never 1).</extracomment>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 remaining</source>
        <comment>time left, spoken</comment>
        <extracomment>The time left in the day as a screen reader says it; %1 is a time written out, such as &quot;13 hours 55 minutes&quot;. %n is what a verb agrees with: the number when the time is one part (&quot;1 hour&quot;), else more than one.</extracomment>
        <translation>
            <numerusform>il reste %1</numerusform>
            <numerusform>il reste %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of today left · %2</source>
        <comment>panel item tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left of the day: %1 is the percentage left (&quot;58%&quot;), %2 the time left (&quot;10h 5m remaining&quot;).</extracomment>
        <translation>encore %1 de la journée · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left of the day: %1 is the number of percent left, %2 the time left (&quot;10 hours 5 minutes remaining&quot;).</extracomment>
        <translation>Solvane, encore %1 pour cent de la journée, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left</source>
        <comment>panel item title, counting what is left</comment>
        <extracomment>The panel item&apos;s title when it counts what is left of the day: %1 is the number of percent left.</extracomment>
        <translation>Solvane, encore %1 pour cent de la journée</translation>
    </message>
</context>
<context>
    <name>FollowScreen</name>
    <message>
        <source>Panel follows</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>The panel follows today: the work day has no hours yet. Set the work day’s hours to follow it.</source>
        <translation>Le tableau de bord suit la journée&#xa0;: la journée de travail n’a pas encore d’horaires. Définissez ses horaires pour la suivre.</translation>
    </message>
    <message>
        <source>Set the Work Day’s Hours…</source>
        <translation>Définir les horaires de travail…</translation>
    </message>
</context>
<context>
    <name>LoginErrorAlert</name>
    <message>
        <source>Couldn’t update launch at login</source>
        <translation>Impossible de modifier le lancement à la connexion</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MeasureScreen</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Panel follows</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Show time left</source>
        <translation>Afficher ce qui reste</translation>
    </message>
    <message>
        <source>Count the part of the span still to come</source>
        <translation>Compter la part de la période encore à venir</translation>
    </message>
    <message>
        <source>Day starts at</source>
        <translation>Début de la journée</translation>
    </message>
    <message>
        <source>Work day…</source>
        <translation>Journée de travail…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non définie</translation>
    </message>
    <message>
        <source>Also show in the popover…</source>
        <translation>Afficher aussi dans la fenêtre…</translation>
    </message>
</context>
<context>
    <name>NavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>Work day ends in %1</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title, some minutes before the work day ends: %1 is the time, written out as after &quot;in&quot; (&quot;15 minutes&quot;, &quot;1 hour 30 minutes&quot;).</extracomment>
        <translation>Fin de la journée de travail dans %1</translation>
    </message>
    <message>
        <source>Today ends in %1</source>
        <comment>notification</comment>
        <extracomment>As &quot;Work day ends in %1&quot;, for the calendar day (or the day from its own start time).</extracomment>
        <translation>Fin de la journée dans %1</translation>
    </message>
    <message>
        <source>This week ends in %1</source>
        <comment>notification</comment>
        <translation>Fin de la semaine dans %1</translation>
    </message>
    <message>
        <source>This month ends in %1</source>
        <comment>notification</comment>
        <translation>Fin du mois dans %1</translation>
    </message>
    <message>
        <source>This year ends in %1</source>
        <comment>notification</comment>
        <translation>Fin de l’année dans %1</translation>
    </message>
    <message>
        <source>Half of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when half of the work day has passed.</extracomment>
        <translation>La moitié de la journée de travail est passée</translation>
    </message>
    <message>
        <source>Half of today is gone</source>
        <comment>notification</comment>
        <translation>La moitié de la journée est passée</translation>
    </message>
    <message>
        <source>Half of the week is gone</source>
        <comment>notification</comment>
        <translation>La moitié de la semaine est passée</translation>
    </message>
    <message>
        <source>Half of the month is gone</source>
        <comment>notification</comment>
        <translation>La moitié du mois est passée</translation>
    </message>
    <message>
        <source>Half of the year is gone</source>
        <comment>notification</comment>
        <translation>La moitié de l’année est passée</translation>
    </message>
    <message>
        <source>%1 of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when a chosen share of the work day has passed: %1 is the percentage, as &quot;75%&quot;.</extracomment>
        <translation>%1 de la journée de travail sont passés</translation>
    </message>
    <message>
        <source>%1 of today is gone</source>
        <comment>notification</comment>
        <translation>%1 de la journée sont passés</translation>
    </message>
    <message>
        <source>%1 of the week is gone</source>
        <comment>notification</comment>
        <translation>%1 de la semaine sont passés</translation>
    </message>
    <message>
        <source>%1 of the month is gone</source>
        <comment>notification</comment>
        <translation>%1 du mois sont passés</translation>
    </message>
    <message>
        <source>%1 of the year is gone</source>
        <comment>notification</comment>
        <translation>%1 de l’année sont passés</translation>
    </message>
    <message>
        <source>The work day is over</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the end of the work day (100% chosen).</extracomment>
        <translation>La journée de travail est finie</translation>
    </message>
    <message>
        <source>Today is over</source>
        <comment>notification</comment>
        <translation>La journée est finie</translation>
    </message>
    <message>
        <source>The week is over</source>
        <comment>notification</comment>
        <translation>La semaine est finie</translation>
    </message>
    <message>
        <source>The month is over</source>
        <comment>notification</comment>
        <translation>Le mois est fini</translation>
    </message>
    <message>
        <source>The year is over</source>
        <comment>notification</comment>
        <translation>L’année est finie</translation>
    </message>
    <message>
        <source>The work day begins</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the start of the work day.</extracomment>
        <translation>La journée de travail commence</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Minutes before the end</source>
        <translation>Minutes avant la fin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Empty for none</source>
        <translation>Vide pour aucune</translation>
    </message>
    <message>
        <source>When this share is gone</source>
        <translation>Quand cette part est passée</translation>
    </message>
    <message>
        <source>When %1 is gone</source>
        <extracomment>A toggle of the notifications: %1 is a percentage, as &quot;50%&quot;.</extracomment>
        <translation>Quand %1 sont passés</translation>
    </message>
    <message>
        <source>Also at %1, as solvane.conf says</source>
        <extracomment>%1 lists the percentages chosen in solvane.conf that have no toggle, as &quot;10, 33&quot;.</extracomment>
        <translation>Aussi à %1, selon solvane.conf</translation>
    </message>
    <message>
        <source>When the work day starts</source>
        <translation>Au début de la journée de travail</translation>
    </message>
    <message>
        <source>Needs a work day: set one under Progress.</source>
        <translation>Il faut une journée de travail : définissez-la sous Progression.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Please try again.</source>
        <translation>Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>Solvane</source>
        <translation>Solvane</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>of today</source>
        <translation>de la journée</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Under the percentage in place of &quot;of today&quot;, on a day the work day does not run.</extracomment>
        <translation>jour de repos</translation>
    </message>
    <message>
        <source>of the work day</source>
        <translation>de la journée de travail</translation>
    </message>
    <message>
        <source>of the work day left</source>
        <translation>de la journée de travail restant</translation>
    </message>
    <message>
        <source>of this week left</source>
        <translation>de la semaine restant</translation>
    </message>
    <message>
        <source>of this week</source>
        <translation>de la semaine</translation>
    </message>
    <message>
        <source>of this month left</source>
        <translation>du mois restant</translation>
    </message>
    <message>
        <source>of this month</source>
        <translation>du mois</translation>
    </message>
    <message>
        <source>of this year left</source>
        <translation>de l’année restant</translation>
    </message>
    <message>
        <source>of this year</source>
        <translation>de l’année</translation>
    </message>
    <message>
        <source>of today left</source>
        <translation>de la journée restant</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Show percentage</source>
        <translation>Afficher le pourcentage</translation>
    </message>
    <message>
        <source>Show the percentage beside the panel strip</source>
        <translation>Afficher le pourcentage à côté de la barre du tableau de bord</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Open the Autostart Folder…</source>
        <translation>Ouvrir le dossier autostart…</translation>
    </message>
    <message>
        <source>Allow in Startup Applications…</source>
        <translation>Autoriser dans les applications au démarrage…</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>À propos de Solvane</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Quitter Solvane</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progression…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Notifications…</source>
        <translation>Notifications…</translation>
    </message>
</context>
<context>
    <name>SpanNames</name>
    <message>
        <source>Work day</source>
        <translation>Journée de travail</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>SpanTexts</name>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days</comment>
        <extracomment>A span&apos;s time, the days part; %n is the number of days. Keep it short: it stands before the hours and minutes, as in &quot;4d 3h 2m&quot;.</extracomment>
        <translation>
            <numerusform>%Ln j</numerusform>
            <numerusform>%Ln j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnh</source>
        <comment>duration: hours</comment>
        <extracomment>A span&apos;s time, the hours part (0 to 23 after days); %n is the number of hours.</extracomment>
        <translation>
            <numerusform>%Ln h</numerusform>
            <numerusform>%Ln h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnm</source>
        <comment>duration: minutes</comment>
        <extracomment>A span&apos;s time, the minutes part (0 to 59 after hours); %n is the number of minutes.</extracomment>
        <translation>
            <numerusform>%Ln min</numerusform>
            <numerusform>%Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left</source>
        <comment>time left in a span</comment>
        <extracomment>The time left in a running work day, week, month or year; %1 is a time such as &quot;4d 3h 2m&quot;, or written out for a screen reader (&quot;4 days 3 hours 2 minutes&quot;). %n is what a verb agrees with: the number when the time is one part (&quot;1h&quot;), else more than one.</extracomment>
        <translation>
            <numerusform>il reste %1</numerusform>
            <numerusform>il reste %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>before the work day</comment>
        <extracomment>Before today&apos;s work day: it starts in %1, a time such as &quot;1h 20m&quot;.</extracomment>
        <translation>commence dans %1</translation>
    </message>
    <message>
        <source>next in %1</source>
        <comment>after the work day</comment>
        <extracomment>After today&apos;s work day: the next one starts in %1, a time such as &quot;15h 30m&quot;.</extracomment>
        <translation>la prochaine commence dans %1</translation>
    </message>
    <message>
        <source>next work day in %1</source>
        <comment>on a day off</comment>
        <extracomment>On a day the work day does not run: the next one starts in %1, a time such as &quot;2d 15h&quot;.</extracomment>
        <translation>prochaine journée de travail dans %1</translation>
    </message>
    <message>
        <source>off</source>
        <comment>day off, short</comment>
        <extracomment>In place of the percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>repos</translation>
    </message>
    <message>
        <source>%1 of the work day · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;62%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>%1 de la journée de travail · %2</translation>
    </message>
    <message>
        <source>%1 of the week · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;40%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1 de la semaine · %2</translation>
    </message>
    <message>
        <source>%1 of the month · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;12d 3h left&quot;).</extracomment>
        <translation>%1 du mois · %2</translation>
    </message>
    <message>
        <source>%1 of the year · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;200d 3h left&quot;).</extracomment>
        <translation>%1 de l’année · %2</translation>
    </message>
    <message>
        <source>off · %1</source>
        <comment>tooltip, day off</comment>
        <extracomment>The panel item&apos;s tooltip on a day off: %1 is when the next work day starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>jour de repos · %1</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, %1 pour cent de la journée de travail écoulée, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 pour cent de la semaine écoulée, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 pour cent du mois écoulé, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 pour cent de l’année écoulée, %2</translation>
    </message>
    <message>
        <source>Solvane, off, %1</source>
        <comment>panel item, spoken, day off</comment>
        <extracomment>What a screen reader says for the panel item on a day off: %1 is when the next work day starts.</extracomment>
        <translation>Solvane, jour de repos, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days, after in</comment>
        <extracomment>As &quot;%Lnd&quot;, where the time is a wait after &quot;in&quot; (&quot;next work day in 2d 15h&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln j</numerusform>
            <numerusform>%Ln j</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the work day left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;38%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>encore %1 de la journée de travail · %2</translation>
    </message>
    <message>
        <source>%1 of the week left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;60%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>encore %1 de la semaine · %2</translation>
    </message>
    <message>
        <source>%1 of the month left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>encore %1 du mois · %2</translation>
    </message>
    <message>
        <source>%1 of the year left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>encore %1 de l’année · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left: %1 is the number of percent left, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;).</extracomment>
        <translation>Solvane, encore %1 pour cent de la journée de travail, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, encore %1 pour cent de la semaine, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, encore %1 pour cent du mois, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, encore %1 pour cent de l’année, %2</translation>
    </message>
</context>
<context>
    <name>WorkDayScreen</name>
    <message>
        <source>Work day</source>
        <translation>Journée de travail</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ends at</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ends the next day, past midnight</source>
        <translation>Finit le lendemain, après minuit</translation>
    </message>
    <message>
        <source>No work day yet: enter its start and end to set it.</source>
        <translation>Pas encore de journée de travail&#xa0;: saisissez son début et sa fin pour la définir.</translation>
    </message>
    <message>
        <source>Clear the Work Day</source>
        <translation>Effacer la journée de travail</translation>
    </message>
</context>
<context>
    <name>solvane::app::AppDelegate</name>
    <message>
        <source>No panel item: GNOME Shell shows none without its AppIndicator extension. Install the Debian package gnome-shell-extension-appindicator and switch on AppIndicator in Extensions.</source>
        <translation>Aucun élément dans le tableau de bord&#xa0;: GNOME Shell n’en affiche aucun sans son extension AppIndicator. Installez le paquet Debian gnome-shell-extension-appindicator et activez AppIndicator dans Extensions.</translation>
    </message>
    <message>
        <source>No panel item: no panel with a system tray is running. Start one, or show &quot;solvane status --watch&quot; in a bar of its own.</source>
        <translation>Aucun élément dans le tableau de bord&#xa0;: aucun tableau de bord avec une zone de notification n’est lancé. Lancez-en un, ou affichez «&#xa0;solvane status --watch&#xa0;» dans une barre à part.</translation>
    </message>
</context>
<context>
    <name>solvane::app::MomentAnnouncements</name>
    <message>
        <source>Open Solvane</source>
        <extracomment>The default action of a notification, where the desktop shows it as a button.</extracomment>
        <translation>Ouvrir Solvane</translation>
    </message>
</context>
<context>
    <name>solvane::panel::DBusMenu</name>
    <message>
        <source>Open Solvane</source>
        <translation>Ouvrir Solvane</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Quitter Solvane</translation>
    </message>
</context>
<context>
    <name>solvane::ui::ClockBridge</name>
    <message>
        <source>Enter a time, such as 09:00</source>
        <translation>Saisissez une heure, comme 09:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 24:00</source>
        <translation>Heure inexistante&#xa0;: de 00:00 à 24:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 23:59</source>
        <translation>Heure inexistante&#xa0;: de 00:00 à 23:59</translation>
    </message>
    <message>
        <source>Write the time as HH:MM, such as 09:00</source>
        <translation>Écrivez l’heure sous la forme HH:MM, comme 09:00</translation>
    </message>
    <message>
        <source>It cannot end when it starts</source>
        <translation>Le début et la fin doivent différer</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Choisissez au moins un jour</translation>
    </message>
    <message>
        <source>The autostart folder could not be written</source>
        <translation>Le dossier autostart n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The autostart entry could not be written</source>
        <translation>L’entrée de démarrage automatique n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>The file that the autostart entry links to could not be written</source>
        <translation>Le fichier vers lequel pointe l’entrée de démarrage automatique n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The autostart entry could not be removed</source>
        <translation>L’entrée de démarrage automatique n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>The autostart entry could not be kept aside before it was changed</source>
        <extracomment>Before Solvane changes an autostart entry that the user edited, it keeps the old one beside it, as a copy or renamed.</extracomment>
        <translation>L’entrée de démarrage automatique n’a pas pu être mise de côté avant sa modification</translation>
    </message>
    <message>
        <source>The Solvane program cannot be started</source>
        <translation>Le programme Solvane ne peut pas être lancé</translation>
    </message>
    <message>
        <source>The location of the Solvane program is unknown, so it cannot be started at login.</source>
        <translation>L’emplacement du programme Solvane est inconnu, il ne peut donc pas être lancé à la connexion.</translation>
    </message>
    <message>
        <source>The path of the Solvane program or one of its arguments holds characters that an autostart entry cannot hold.</source>
        <translation>Le chemin du programme Solvane ou l’un de ses arguments contient des caractères qu’une entrée de démarrage automatique ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Every name for a copy of the autostart entry is taken.</source>
        <translation>Tous les noms possibles pour une copie de l’entrée de démarrage automatique sont déjà pris.</translation>
    </message>
    <message>
        <source>a file is where a folder should be</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>un fichier se trouve à la place d’un dossier</translation>
    </message>
    <message>
        <source>a folder is where a file should be</source>
        <extracomment>Why a file could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>un dossier se trouve à la place d’un fichier</translation>
    </message>
    <message>
        <source>the permissions do not allow it</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>les droits d’accès ne le permettent pas</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;; also when the user&apos;s share of the disk is used up.</extracomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the path leads through too many links</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;: its path goes through symbolic links that lead too far or in a circle.</extracomment>
        <translation>le chemin passe par trop de liens</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a failure, then why</comment>
        <extracomment>What failed (%1, &quot;The autostart folder could not be written&quot;), then why (%2, &quot;the disk is full&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a failure, ended</comment>
        <extracomment>A failure in words (%1) as a whole sentence, where the system gave no text of its own.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <comment>a failure, then the system&apos;s text</comment>
        <extracomment>A failure in words (%1), then the system&apos;s own text for it (%2, &quot;Not a directory&quot;), which may be in English.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>spoken state: percentage, time left</comment>
        <extracomment>The day&apos;s state as a screen reader says it: %1 the percentage (&quot;42 percent of today elapsed&quot;, &quot;Off today&quot;), %2 the time left (&quot;13 hours 55 minutes remaining&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Off today</source>
        <translation>Aujourd’hui&#xa0;: jour de repos</translation>
    </message>
    <message>
        <source>%1 percent of the work day left</source>
        <translation>Encore %1 pour cent de la journée de travail</translation>
    </message>
    <message>
        <source>%1 percent of the work day elapsed</source>
        <translation>%1 pour cent de la journée de travail écoulée</translation>
    </message>
    <message>
        <source>%1 percent of this week left</source>
        <translation>Encore %1 pour cent de la semaine</translation>
    </message>
    <message>
        <source>%1 percent of this week elapsed</source>
        <translation>%1 pour cent de la semaine écoulée</translation>
    </message>
    <message>
        <source>%1 percent of this month left</source>
        <translation>Encore %1 pour cent du mois</translation>
    </message>
    <message>
        <source>%1 percent of this month elapsed</source>
        <translation>%1 pour cent du mois écoulé</translation>
    </message>
    <message>
        <source>%1 percent of this year left</source>
        <translation>Encore %1 pour cent de l’année</translation>
    </message>
    <message>
        <source>%1 percent of this year elapsed</source>
        <translation>%1 pour cent de l’année écoulée</translation>
    </message>
    <message>
        <source>%1 percent of today left</source>
        <translation>Encore %1 pour cent de la journée</translation>
    </message>
    <message>
        <source>%1 percent of today elapsed</source>
        <translation>%1 pour cent de la journée écoulée</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the percentages of a list, as in &quot;10 %, 33 %&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter whole minutes from 1 to 720, or nothing for none</source>
        <translation>Saisissez des minutes entières de 1 à 720, ou rien pour aucune</translation>
    </message>
</context>
</TS>
