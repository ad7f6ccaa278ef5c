<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
Mehr nicht.</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>Über Solvane</translation>
    </message>
</context>
<context>
    <name>AlsoShowScreen</name>
    <message>
        <source>Also show</source>
        <translation>Auch anzeigen</translation>
    </message>
    <message>
        <source>The popover has room for %1. Uncheck one to choose another.</source>
        <translation>Im Fenster ist Platz für %1. Entfernen Sie einen Haken, um einen anderen zu wählen.</translation>
    </message>
    <message>
        <source>Shown under the progress, in the order checked, up to %1.</source>
        <translation>Unter dem Fortschritt angezeigt, in der Reihenfolge der Haken, bis zu %1.</translation>
    </message>
</context>
<context>
    <name>AlsoShownRow</name>
    <message>
        <source>Work day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1, off, %2</source>
        <extracomment>A row under the percentage on a day the work day does not run: %1 is the span&apos;s name (&quot;Work day&quot;), %2 when the next one starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>%1, arbeitsfrei, %2</translation>
    </message>
    <message>
        <source>%1, %2 percent left, %3</source>
        <extracomment>A row under the percentage: %1 is the span&apos;s name (&quot;This week&quot;), %2 a number of percent, %3 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1, %2 Prozent übrig, %3</translation>
    </message>
    <message>
        <source>%1, %2 percent elapsed, %3</source>
        <translation>%1, %2 Prozent vergangen, %3</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>In place of a row&apos;s percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>frei</translation>
    </message>
</context>
<context>
    <name>BackgroundPortalLoginItems</name>
    <message>
        <source>Solvane starts when you log in, to show the day in the panel.</source>
        <translation>Solvane startet bei der Anmeldung, um den Tag in der Leiste zu zeigen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s background portal did not answer: %1</source>
        <translation>Das Hintergrund-Portal der Arbeitsumgebung hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to start when you log in.</source>
        <translation>Die Arbeitsumgebung hat nicht erlaubt, dass Solvane bei der Anmeldung startet.</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to stop starting when you log in.</source>
        <translation>Die Arbeitsumgebung hat nicht erlaubt, dass Solvane nicht mehr bei der Anmeldung startet.</translation>
    </message>
    <message>
        <source>The desktop could not change whether Solvane starts when you log in.</source>
        <translation>Die Arbeitsumgebung konnte nicht ändern, ob Solvane bei der Anmeldung startet.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--watch is not available in this program</source>
        <comment>error</comment>
        <extracomment>The --watch option where this program cannot follow the clock.</extracomment>
        <translation>--watch ist in diesem Programm nicht verfügbar</translation>
    </message>
    <message>
        <source>write error</source>
        <comment>error</comment>
        <extracomment>Standard output could not be written (a full disk, a closed pipe).</extracomment>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <comment>error</comment>
        <translation>Option „%1“ erfordert ein Argument</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos;: expected text, json, waybar or genmon</source>
        <comment>error</comment>
        <extracomment>Keep the format names as they are: they are what the user types.</extracomment>
        <translation>ungültiges Format „%1“: erwartet wird text, json, waybar oder genmon</translation>
    </message>
    <message>
        <source>invalid --at: %1</source>
        <comment>error</comment>
        <extracomment>%1 says what is wrong with the instant, such as: &apos;tomorrow&apos; is not a valid instant: expected @SECONDS or an ISO 8601 date and time...</extracomment>
        <translation>ungültiges --at: %1</translation>
    </message>
    <message>
        <source>--tz needs a time zone name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>--tz braucht den Namen einer Zeitzone, etwa Europe/Berlin</translation>
    </message>
    <message>
        <source>unknown time zone &apos;%1&apos;: expected an IANA name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>unbekannte Zeitzone „%1“: erwartet wird ein IANA-Name, etwa Europe/Berlin</translation>
    </message>
    <message>
        <source>--watch follows the clock: it cannot be combined with --at</source>
        <comment>error</comment>
        <translation>--watch folgt der Uhr: es lässt sich nicht mit --at verbinden</translation>
    </message>
    <message>
        <source>missing command; try &apos;solvane status&apos; or &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the commands in quotes as they are.</extracomment>
        <translation>Befehl fehlt; versuchen Sie „solvane status“ oder „solvane --help“</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; try &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the command in quotes as it is.</extracomment>
        <translation>unbekannter Befehl „%1“; versuchen Sie „solvane --help“</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the value the user typed, %2 says what is wrong with it (such as &quot;expected day, week, month or year&quot;). Keep the names of the spans (day, week, month, year) as they are.</extracomment>
        <translation>ungültiger Zeitraum „%1“: %2</translation>
    </message>
    <message>
        <source>invalid window &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the window the user typed (such as 09:00-17:30), %2 says what is wrong with it (such as &quot;expected HH:MM-HH:MM, such as 09:00-17:30&quot;).</extracomment>
        <translation>ungültiges Zeitfenster „%1“: %2</translation>
    </message>
    <message>
        <source>invalid days &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the days the user typed (such as Mon-Fri), %2 says what is wrong with them (such as &quot;expected days such as Mon-Fri or Sat,Sun&quot;).</extracomment>
        <translation>ungültige Tage „%1“: %2</translation>
    </message>
    <message>
        <source>invalid week start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the day the user typed (such as Mon), %2 says what is wrong with it (such as &quot;expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun&quot;).</extracomment>
        <translation>ungültiger Wochenbeginn „%1“: %2</translation>
    </message>
    <message>
        <source>--window is a span of its own: it cannot be combined with --span</source>
        <comment>error</comment>
        <translation>--window ist ein eigener Zeitraum: es lässt sich nicht mit --span verbinden</translation>
    </message>
    <message>
        <source>--days needs a --window to run on those days</source>
        <comment>error</comment>
        <translation>--days braucht ein --window, das an diesen Tagen läuft</translation>
    </message>
    <message>
        <source>--week-start needs --span week</source>
        <comment>error</comment>
        <extracomment>Keep &quot;--span week&quot; as it is: it is what the user types.</extracomment>
        <translation>--week-start braucht --span week</translation>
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
        <translation>Aufruf: solvane
  oder: solvane status [OPTION]...
Ohne Befehl läuft Solvane in der Leiste: ein Balken, der sich im Lauf des Tages
füllt, und ein Fenster mit dem Prozentwert des Tages und der restlichen Zeit.
Mit „status“ gibt es in einer Zeile aus, wie viel vom aktuellen Kalendertag
vergangen ist.

  --format=FORMAT  text (Vorgabe): 42&#xa0;% des Tages · noch 13 Std. 55 Min.
                   json: Beginn und Ende des Tages in Sekunden seit 1970, der
                     Anteil, der Prozentwert, die verbleibenden Minuten und
                     der Text dazu, die Sekunden bis zur nächsten
                     Aktualisierung der Leiste und die Zeitzone
                   waybar: ein Objekt für ein eigenes Modul (custom) von waybar
                   genmon: Text, Balken, Tooltip und Klick für das Xfce-Plugin
                     Generic Monitor, das den Befehl selbst in jedem Intervall
                     ausführt und seine Ausgabe liest, sobald er endet: dort
                     &apos;solvane status --format genmon&apos; eintragen, ohne --watch
                   text, genmon sowie Text und Tooltip von waybar sind in der
                     Sprache des Benutzers; json, für Skripte, ist in jeder
                     Sprache gleich
  --at=ZEITPUNKT   ZEITPUNKT statt jetzt beschreiben: @SEKUNDEN seit 1970
                   (Nachkommastellen erlaubt) oder Datum und Uhrzeit nach
                   ISO 8601 mit Versatz oder Z, etwa 2026-12-18T09:30:00+01:00;
                   in den Jahren 0000 bis 9999 (UTC)
  --tz=ZONE        die IANA-Zeitzone ZONE verwenden, etwa Europe/Berlin, statt
                   der des Benutzers (TZ, sonst die des Systems)
  --span=ZEITRAUM  statt am Kalendertag an ZEITRAUM messen: day (Tag), week
                   (Woche), month (Monat) oder year (Jahr), nach lokalem
                   Datum, mit den Zeitumstellungen, wie sie geschehen; json
                   ergänzt span, state und stateEndsIn
  --week-start=TAG der Tag, an dem eine Woche mit --span week beginnt, etwa
                   Mon oder Sun; ohne Angabe der erste Wochentag des
                   Gebietsschemas
  --day-start=HH:MM
                   den Tag um die Uhrzeit HH:MM statt um Mitternacht beginnen,
                   etwa 04:00: davor ist noch der Vortag; nur mit dem Tag,
                   nicht mit --window oder einem anderen --span
  --window=HH:MM-HH:MM
                   an einem täglichen Zeitfenster der Uhrzeit messen, etwa
                   09:00-17:30, oder 22:00-06:00 über Mitternacht (es gehört
                   zum Tag, an dem es beginnt); davor, danach und an freien
                   Tagen zählt die restliche Zeit bis zum nächsten Beginn
  --days=TAGE      die Tage, an denen das Fenster läuft, etwa Mon-Fri oder
                   Mon,Wed,Fri; die anderen sind frei
      --watch      eine neue Zeile ausgeben, sobald die Leiste sich
                   aktualisieren würde: kurz nach jedem vollen Prozent und
                   jeder vollen Minute (des Zeitraums, und mit einem Zeitraum
                   bei jedem Wechsel seines Zustands), und sofort, wenn die
                   Uhr gestellt wird, die Zeitzone wechselt, der Rechner
                   aufwacht oder ein neuer Tag beginnt; bis zur Unterbrechung
      --help       diese Hilfe anzeigen und beenden
      --version    Versionsinformation anzeigen und beenden

Exit-Status: 0 bei Erfolg, 1, wenn die Zeile nicht geschrieben werden konnte,
2 bei falscher Verwendung.
</translation>
    </message>
    <message>
        <source>invalid day start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the time the user typed (such as 04:00), %2 says what is wrong with it (such as &quot;expected a time HH:MM from 00:00 to 23:59, such as 04:00&quot;).</extracomment>
        <translation>ungültiger Tagesbeginn „%1“: %2</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --window</source>
        <comment>error</comment>
        <extracomment>Keep --day-start and --window as they are: they are what the user types.</extracomment>
        <translation>--day-start verschiebt den Tag: es lässt sich nicht mit --window verbinden</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --span %1</source>
        <comment>error</comment>
        <extracomment>%1 is the span the user chose: week, month or year. Keep --day-start and --span as they are.</extracomment>
        <translation>--day-start verschiebt den Tag: es lässt sich nicht mit --span %1 verbinden</translation>
    </message>
    <message>
        <source>expected day, week, month or year</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a span typed. Keep the names of the spans as they are.</extracomment>
        <translation>erwartet wird day, week, month oder year</translation>
    </message>
    <message>
        <source>expected HH:MM-HH:MM, such as 09:00-17:30</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a window typed. Keep HH:MM-HH:MM and the times as they are.</extracomment>
        <translation>erwartet wird HH:MM-HH:MM, etwa 09:00-17:30</translation>
    </message>
    <message>
        <source>the window starts and ends at the same time</source>
        <comment>error detail</comment>
        <extracomment>A window typed whose start and end are the same, such as 09:00-09:00.</extracomment>
        <translation>das Zeitfenster beginnt und endet zur selben Zeit</translation>
    </message>
    <message>
        <source>expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a day typed. Keep the names of the days as they are: they are what the user types.</extracomment>
        <translation>erwartet wird ein Tag wie Mon, Tue, Wed, Thu, Fri, Sat oder Sun</translation>
    </message>
    <message>
        <source>expected days such as Mon-Fri or Sat,Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with days typed. Keep Mon-Fri and Sat,Sun as they are: they are what the user types.</extracomment>
        <translation>erwartet werden Tage wie Mon-Fri oder Sat,Sun</translation>
    </message>
    <message>
        <source>expected a time HH:MM from 00:00 to 23:59, such as 04:00</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a time typed. Keep HH:MM and the times as they are.</extracomment>
        <translation>erwartet wird eine Uhrzeit HH:MM von 00:00 bis 23:59, etwa 04:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of seconds: expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Keep @SECONDS and the instant as they are: they are what the user types.</extracomment>
        <translation>„%1“ ist keine Anzahl von Sekunden: erwartet wird @SECONDS oder Datum und Uhrzeit nach ISO 8601 mit Versatz, etwa 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite number of seconds</source>
        <comment>error detail</comment>
        <translation>„%1“ ist keine endliche Anzahl von Sekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the supported range: the years 0000 to 9999, in UTC</source>
        <comment>error detail</comment>
        <translation>„%1“ liegt außerhalb des unterstützten Bereichs: die Jahre 0000 bis 9999, in UTC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid instant: %2</source>
        <comment>error detail</comment>
        <extracomment>%2 is one of the reasons that follow it, such as &quot;the month must be 01 to 12&quot;.</extracomment>
        <translation>„%1“ ist kein gültiger Zeitpunkt: %2</translation>
    </message>
    <message>
        <source>expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Why a text is not an instant, after &quot;&apos;...&apos; is not a valid instant: &quot;. Keep @SECONDS and the instant as they are.</extracomment>
        <translation>erwartet wird @SECONDS oder Datum und Uhrzeit nach ISO 8601 mit Versatz, etwa 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>the seconds need two digits</source>
        <comment>error detail</comment>
        <translation>die Sekunden brauchen zwei Ziffern</translation>
    </message>
    <message>
        <source>a decimal sign must be followed by digits</source>
        <comment>error detail</comment>
        <translation>auf ein Dezimalzeichen müssen Ziffern folgen</translation>
    </message>
    <message>
        <source>the offset needs two digits of hours, such as +01:00</source>
        <comment>error detail</comment>
        <translation>der Versatz braucht zwei Ziffern für die Stunden, etwa +01:00</translation>
    </message>
    <message>
        <source>the offset&apos;s minutes need two digits, such as +05:30</source>
        <comment>error detail</comment>
        <translation>die Minuten des Versatzes brauchen zwei Ziffern, etwa +05:30</translation>
    </message>
    <message>
        <source>an offset from UTC or Z is required, such as 2026-12-18T09:30:00+01:00 or 2026-12-18T08:30:00Z</source>
        <comment>error detail</comment>
        <extracomment>Keep the instants and Z as they are.</extracomment>
        <translation>ein Versatz zu UTC oder Z ist nötig, etwa 2026-12-18T09:30:00+01:00 oder 2026-12-18T08:30:00Z</translation>
    </message>
    <message>
        <source>unexpected text after the offset</source>
        <comment>error detail</comment>
        <translation>unerwarteter Text nach dem Versatz</translation>
    </message>
    <message>
        <source>the month must be 01 to 12</source>
        <comment>error detail</comment>
        <translation>der Monat muss zwischen 01 und 12 liegen</translation>
    </message>
    <message>
        <source>that day does not exist in that month</source>
        <comment>error detail</comment>
        <translation>diesen Tag gibt es in diesem Monat nicht</translation>
    </message>
    <message>
        <source>the time of day must be 00:00:00 to 23:59:59</source>
        <comment>error detail</comment>
        <translation>die Uhrzeit muss zwischen 00:00:00 und 23:59:59 liegen</translation>
    </message>
    <message>
        <source>the offset must be within ±23:59</source>
        <comment>error detail</comment>
        <translation>der Versatz muss innerhalb von ±23:59 liegen</translation>
    </message>
</context>
<context>
    <name>DayTexts</name>
    <message>
        <source>%1%</source>
        <comment>whole percentage</comment>
        <extracomment>The day&apos;s elapsed share as a whole percentage (%1, a number). Spell the sign and its spacing as your language writes a percentage; a space belongs there as a no-break space.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%Lnm remaining</source>
        <comment>time left: minutes only</comment>
        <extracomment>The time left in the day when less than an hour is left; %n is the number of minutes. Keep it short: it follows the percentage in the panel item&apos;s tooltip.</extracomment>
        <translation>
            <numerusform>noch %Ln Min.</numerusform>
            <numerusform>noch %Ln Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnh remaining</source>
        <comment>time left: hours only</comment>
        <extracomment>The time left in the day in whole hours; %n is the number of hours.</extracomment>
        <translation>
            <numerusform>noch %Ln Std.</numerusform>
            <numerusform>noch %Ln Std.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h %2m remaining</source>
        <comment>time left: hours and minutes</comment>
        <extracomment>The time left in the day: %1 hours and %2 minutes (1 to 59).</extracomment>
        <translation>noch %1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 of today · %2</source>
        <comment>panel item tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage as written above (&quot;42%&quot;), %2 the time left (&quot;13h 55m remaining&quot;).</extracomment>
        <translation>%1 des Tages · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left (&quot;13 hours 55 minutes remaining&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, %1 Prozent des Tages vergangen, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed</source>
        <comment>panel item title</comment>
        <extracomment>The panel item&apos;s title, which panels may read out as its name: %1 is a number of percent. Solvane is the application&apos;s name. It leaves out the time left, so that it changes only with the percentage.</extracomment>
        <translation>Solvane, %1 Prozent des Tages vergangen</translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day</comment>
        <extracomment>A time written out for a screen reader, the days part when it is exactly one day; %1 is the number 1.</extracomment>
        <translation>%1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days</comment>
        <extracomment>A time written out for a screen reader, the days part; %n is the number of days (never 1).</extracomment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day, after in</comment>
        <extracomment>As &quot;%1 day&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 1 day&quot;), for languages whose words change there.</extracomment>
        <translation>%1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days, after in</comment>
        <extracomment>As &quot;%n days&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 2 days&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <comment>spoken time: one hour</comment>
        <extracomment>A time written out for a screen reader, the hours part when it is exactly one hour; %1 is the number 1.</extracomment>
        <translation>%1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <comment>spoken time: hours</comment>
        <extracomment>A time written out for a screen reader, the hours part; %n is the number of hours (never 1).</extracomment>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 minute</source>
        <comment>spoken time: one minute</comment>
        <extracomment>A time written out for a screen reader, the minutes part when it is exactly one minute; %1 is the number 1.</extracomment>
        <translation>%1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <comment>spoken time: minutes</comment>
        <extracomment>A time written out for a screen reader, the minutes part; %n is the number of minutes (never 1).</extracomment>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 remaining</source>
        <comment>time left, spoken</comment>
        <extracomment>The time left in the day as a screen reader says it; %1 is a time written out, such as &quot;13 hours 55 minutes&quot;. %n is what a verb agrees with: the number when the time is one part (&quot;1 hour&quot;), else more than one.</extracomment>
        <translation>
            <numerusform>noch %1</numerusform>
            <numerusform>noch %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of today left · %2</source>
        <comment>panel item tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left of the day: %1 is the percentage left (&quot;58%&quot;), %2 the time left (&quot;10h 5m remaining&quot;).</extracomment>
        <translation>%1 des Tages übrig · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left of the day: %1 is the number of percent left, %2 the time left (&quot;10 hours 5 minutes remaining&quot;).</extracomment>
        <translation>Solvane, %1 Prozent des Tages übrig, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left</source>
        <comment>panel item title, counting what is left</comment>
        <extracomment>The panel item&apos;s title when it counts what is left of the day: %1 is the number of percent left.</extracomment>
        <translation>Solvane, %1 Prozent des Tages übrig</translation>
    </message>
</context>
<context>
    <name>FollowScreen</name>
    <message>
        <source>Panel follows</source>
        <translation>Leiste folgt</translation>
    </message>
    <message>
        <source>The panel follows today: the work day has no hours yet. Set the work day’s hours to follow it.</source>
        <translation>Die Leiste folgt dem heutigen Tag: Der Arbeitstag hat noch keine Zeiten. Legen Sie sie fest, um ihm zu folgen.</translation>
    </message>
    <message>
        <source>Set the Work Day’s Hours…</source>
        <translation>Zeiten des Arbeitstags festlegen…</translation>
    </message>
</context>
<context>
    <name>LoginErrorAlert</name>
    <message>
        <source>Couldn’t update launch at login</source>
        <translation>Der Start bei der Anmeldung ließ sich nicht ändern</translation>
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
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Panel follows</source>
        <translation>Leiste folgt</translation>
    </message>
    <message>
        <source>Show time left</source>
        <translation>Restliche Zeit anzeigen</translation>
    </message>
    <message>
        <source>Count the part of the span still to come</source>
        <translation>Den noch kommenden Teil des Zeitraums zählen</translation>
    </message>
    <message>
        <source>Day starts at</source>
        <translation>Tag beginnt um</translation>
    </message>
    <message>
        <source>Work day…</source>
        <translation>Arbeitstag…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Also show in the popover…</source>
        <translation>Auch im Fenster anzeigen…</translation>
    </message>
</context>
<context>
    <name>NavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>Work day ends in %1</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title, some minutes before the work day ends: %1 is the time, written out as after &quot;in&quot; (&quot;15 minutes&quot;, &quot;1 hour 30 minutes&quot;).</extracomment>
        <translation>Arbeitstag endet in %1</translation>
    </message>
    <message>
        <source>Today ends in %1</source>
        <comment>notification</comment>
        <extracomment>As &quot;Work day ends in %1&quot;, for the calendar day (or the day from its own start time).</extracomment>
        <translation>Der heutige Tag endet in %1</translation>
    </message>
    <message>
        <source>This week ends in %1</source>
        <comment>notification</comment>
        <translation>Diese Woche endet in %1</translation>
    </message>
    <message>
        <source>This month ends in %1</source>
        <comment>notification</comment>
        <translation>Dieser Monat endet in %1</translation>
    </message>
    <message>
        <source>This year ends in %1</source>
        <comment>notification</comment>
        <translation>Dieses Jahr endet in %1</translation>
    </message>
    <message>
        <source>Half of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when half of the work day has passed.</extracomment>
        <translation>Der halbe Arbeitstag ist vorbei</translation>
    </message>
    <message>
        <source>Half of today is gone</source>
        <comment>notification</comment>
        <translation>Der halbe Tag ist vorbei</translation>
    </message>
    <message>
        <source>Half of the week is gone</source>
        <comment>notification</comment>
        <translation>Die halbe Woche ist vorbei</translation>
    </message>
    <message>
        <source>Half of the month is gone</source>
        <comment>notification</comment>
        <translation>Der halbe Monat ist vorbei</translation>
    </message>
    <message>
        <source>Half of the year is gone</source>
        <comment>notification</comment>
        <translation>Das halbe Jahr ist vorbei</translation>
    </message>
    <message>
        <source>%1 of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when a chosen share of the work day has passed: %1 is the percentage, as &quot;75%&quot;.</extracomment>
        <translation>%1 des Arbeitstags sind vorbei</translation>
    </message>
    <message>
        <source>%1 of today is gone</source>
        <comment>notification</comment>
        <translation>%1 des Tages sind vorbei</translation>
    </message>
    <message>
        <source>%1 of the week is gone</source>
        <comment>notification</comment>
        <translation>%1 der Woche sind vorbei</translation>
    </message>
    <message>
        <source>%1 of the month is gone</source>
        <comment>notification</comment>
        <translation>%1 des Monats sind vorbei</translation>
    </message>
    <message>
        <source>%1 of the year is gone</source>
        <comment>notification</comment>
        <translation>%1 des Jahres sind vorbei</translation>
    </message>
    <message>
        <source>The work day is over</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the end of the work day (100% chosen).</extracomment>
        <translation>Der Arbeitstag ist vorbei</translation>
    </message>
    <message>
        <source>Today is over</source>
        <comment>notification</comment>
        <translation>Der Tag ist vorbei</translation>
    </message>
    <message>
        <source>The week is over</source>
        <comment>notification</comment>
        <translation>Die Woche ist vorbei</translation>
    </message>
    <message>
        <source>The month is over</source>
        <comment>notification</comment>
        <translation>Der Monat ist vorbei</translation>
    </message>
    <message>
        <source>The year is over</source>
        <comment>notification</comment>
        <translation>Das Jahr ist vorbei</translation>
    </message>
    <message>
        <source>The work day begins</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the start of the work day.</extracomment>
        <translation>Der Arbeitstag beginnt</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Minutes before the end</source>
        <translation>Minuten vor dem Ende</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Empty for none</source>
        <translation>Leer für keine</translation>
    </message>
    <message>
        <source>When this share is gone</source>
        <translation>Wenn dieser Anteil vorbei ist</translation>
    </message>
    <message>
        <source>When %1 is gone</source>
        <extracomment>A toggle of the notifications: %1 is a percentage, as &quot;50%&quot;.</extracomment>
        <translation>Wenn %1 vorbei sind</translation>
    </message>
    <message>
        <source>Also at %1, as solvane.conf says</source>
        <extracomment>%1 lists the percentages chosen in solvane.conf that have no toggle, as &quot;10, 33&quot;.</extracomment>
        <translation>Auch bei %1, laut solvane.conf</translation>
    </message>
    <message>
        <source>When the work day starts</source>
        <translation>Wenn der Arbeitstag beginnt</translation>
    </message>
    <message>
        <source>Needs a work day: set one under Progress.</source>
        <translation>Braucht einen Arbeitstag: unter Fortschritt festlegen.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>of today</source>
        <translation>des Tages</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Under the percentage in place of &quot;of today&quot;, on a day the work day does not run.</extracomment>
        <translation>arbeitsfrei</translation>
    </message>
    <message>
        <source>of the work day</source>
        <translation>des Arbeitstags</translation>
    </message>
    <message>
        <source>of the work day left</source>
        <translation>des Arbeitstags übrig</translation>
    </message>
    <message>
        <source>of this week left</source>
        <translation>der Woche übrig</translation>
    </message>
    <message>
        <source>of this week</source>
        <translation>der Woche</translation>
    </message>
    <message>
        <source>of this month left</source>
        <translation>des Monats übrig</translation>
    </message>
    <message>
        <source>of this month</source>
        <translation>des Monats</translation>
    </message>
    <message>
        <source>of this year left</source>
        <translation>des Jahres übrig</translation>
    </message>
    <message>
        <source>of this year</source>
        <translation>des Jahres</translation>
    </message>
    <message>
        <source>of today left</source>
        <translation>des Tages übrig</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
        <translation>Prozentwert anzeigen</translation>
    </message>
    <message>
        <source>Show the percentage beside the panel strip</source>
        <translation>Den Prozentwert neben dem Balken in der Leiste anzeigen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Open the Autostart Folder…</source>
        <translation>Autostart-Ordner öffnen…</translation>
    </message>
    <message>
        <source>Allow in Startup Applications…</source>
        <translation>In den Startprogrammen erlauben…</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>Über Solvane</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Solvane beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Notifications…</source>
        <translation>Mitteilungen…</translation>
    </message>
</context>
<context>
    <name>SpanNames</name>
    <message>
        <source>Work day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>SpanTexts</name>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days</comment>
        <extracomment>A span&apos;s time, the days part; %n is the number of days. Keep it short: it stands before the hours and minutes, as in &quot;4d 3h 2m&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnh</source>
        <comment>duration: hours</comment>
        <extracomment>A span&apos;s time, the hours part (0 to 23 after days); %n is the number of hours.</extracomment>
        <translation>
            <numerusform>%Ln Std.</numerusform>
            <numerusform>%Ln Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnm</source>
        <comment>duration: minutes</comment>
        <extracomment>A span&apos;s time, the minutes part (0 to 59 after hours); %n is the number of minutes.</extracomment>
        <translation>
            <numerusform>%Ln Min.</numerusform>
            <numerusform>%Ln Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left</source>
        <comment>time left in a span</comment>
        <extracomment>The time left in a running work day, week, month or year; %1 is a time such as &quot;4d 3h 2m&quot;, or written out for a screen reader (&quot;4 days 3 hours 2 minutes&quot;). %n is what a verb agrees with: the number when the time is one part (&quot;1h&quot;), else more than one.</extracomment>
        <translation>
            <numerusform>noch %1</numerusform>
            <numerusform>noch %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>before the work day</comment>
        <extracomment>Before today&apos;s work day: it starts in %1, a time such as &quot;1h 20m&quot;.</extracomment>
        <translation>beginnt in %1</translation>
    </message>
    <message>
        <source>next in %1</source>
        <comment>after the work day</comment>
        <extracomment>After today&apos;s work day: the next one starts in %1, a time such as &quot;15h 30m&quot;.</extracomment>
        <translation>der nächste beginnt in %1</translation>
    </message>
    <message>
        <source>next work day in %1</source>
        <comment>on a day off</comment>
        <extracomment>On a day the work day does not run: the next one starts in %1, a time such as &quot;2d 15h&quot;.</extracomment>
        <translation>nächster Arbeitstag in %1</translation>
    </message>
    <message>
        <source>off</source>
        <comment>day off, short</comment>
        <extracomment>In place of the percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>frei</translation>
    </message>
    <message>
        <source>%1 of the work day · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;62%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>%1 des Arbeitstags · %2</translation>
    </message>
    <message>
        <source>%1 of the week · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;40%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1 der Woche · %2</translation>
    </message>
    <message>
        <source>%1 of the month · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;12d 3h left&quot;).</extracomment>
        <translation>%1 des Monats · %2</translation>
    </message>
    <message>
        <source>%1 of the year · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;200d 3h left&quot;).</extracomment>
        <translation>%1 des Jahres · %2</translation>
    </message>
    <message>
        <source>off · %1</source>
        <comment>tooltip, day off</comment>
        <extracomment>The panel item&apos;s tooltip on a day off: %1 is when the next work day starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>arbeitsfrei · %1</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, %1 Prozent des Arbeitstags vergangen, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 Prozent der Woche vergangen, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 Prozent des Monats vergangen, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, %1 Prozent des Jahres vergangen, %2</translation>
    </message>
    <message>
        <source>Solvane, off, %1</source>
        <comment>panel item, spoken, day off</comment>
        <extracomment>What a screen reader says for the panel item on a day off: %1 is when the next work day starts.</extracomment>
        <translation>Solvane, arbeitsfrei, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days, after in</comment>
        <extracomment>As &quot;%Lnd&quot;, where the time is a wait after &quot;in&quot; (&quot;next work day in 2d 15h&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the work day left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;38%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>%1 des Arbeitstags übrig · %2</translation>
    </message>
    <message>
        <source>%1 of the week left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;60%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1 der Woche übrig · %2</translation>
    </message>
    <message>
        <source>%1 of the month left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>%1 des Monats übrig · %2</translation>
    </message>
    <message>
        <source>%1 of the year left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>%1 des Jahres übrig · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left: %1 is the number of percent left, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;).</extracomment>
        <translation>Solvane, %1 Prozent des Arbeitstags übrig, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, %1 Prozent der Woche übrig, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, %1 Prozent des Monats übrig, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, %1 Prozent des Jahres übrig, %2</translation>
    </message>
</context>
<context>
    <name>WorkDayScreen</name>
    <message>
        <source>Work day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Beginnt um</translation>
    </message>
    <message>
        <source>Ends at</source>
        <translation>Endet um</translation>
    </message>
    <message>
        <source>Ends the next day, past midnight</source>
        <translation>Endet am nächsten Tag, nach Mitternacht</translation>
    </message>
    <message>
        <source>No work day yet: enter its start and end to set it.</source>
        <translation>Noch kein Arbeitstag: Geben Sie Beginn und Ende ein, um ihn festzulegen.</translation>
    </message>
    <message>
        <source>Clear the Work Day</source>
        <translation>Arbeitstag löschen</translation>
    </message>
</context>
<context>
    <name>solvane::app::AppDelegate</name>
    <message>
        <source>No panel item: GNOME Shell shows none without its AppIndicator extension. Install the Debian package gnome-shell-extension-appindicator and switch on AppIndicator in Extensions.</source>
        <translation>Kein Element in der Leiste: Die GNOME Shell zeigt ohne ihre Erweiterung AppIndicator keines. Installieren Sie das Debian-Paket gnome-shell-extension-appindicator und schalten Sie AppIndicator in „Erweiterungen“ ein.</translation>
    </message>
    <message>
        <source>No panel item: no panel with a system tray is running. Start one, or show &quot;solvane status --watch&quot; in a bar of its own.</source>
        <translation>Kein Element in der Leiste: Es läuft keine Leiste mit einem Systembereich. Starten Sie eine, oder zeigen Sie „solvane status --watch“ in einer eigenen Leiste an.</translation>
    </message>
</context>
<context>
    <name>solvane::app::MomentAnnouncements</name>
    <message>
        <source>Open Solvane</source>
        <extracomment>The default action of a notification, where the desktop shows it as a button.</extracomment>
        <translation>Solvane öffnen</translation>
    </message>
</context>
<context>
    <name>solvane::panel::DBusMenu</name>
    <message>
        <source>Open Solvane</source>
        <translation>Solvane öffnen</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Solvane beenden</translation>
    </message>
</context>
<context>
    <name>solvane::ui::ClockBridge</name>
    <message>
        <source>Enter a time, such as 09:00</source>
        <translation>Geben Sie eine Uhrzeit ein, etwa 09:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 24:00</source>
        <translation>Keine Uhrzeit: von 00:00 bis 24:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 23:59</source>
        <translation>Keine Uhrzeit: von 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>Write the time as HH:MM, such as 09:00</source>
        <translation>Schreiben Sie die Uhrzeit als HH:MM, etwa 09:00</translation>
    </message>
    <message>
        <source>It cannot end when it starts</source>
        <translation>Beginn und Ende dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Wählen Sie mindestens einen Tag</translation>
    </message>
    <message>
        <source>The autostart folder could not be written</source>
        <translation>Der Autostart-Ordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The autostart entry could not be written</source>
        <translation>Der Autostart-Eintrag konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file that the autostart entry links to could not be written</source>
        <translation>Die Datei, auf die der Autostart-Eintrag verweist, konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The autostart entry could not be removed</source>
        <translation>Der Autostart-Eintrag konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>The autostart entry could not be kept aside before it was changed</source>
        <extracomment>Before Solvane changes an autostart entry that the user edited, it keeps the old one beside it, as a copy or renamed.</extracomment>
        <translation>Der Autostart-Eintrag konnte vor der Änderung nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The Solvane program cannot be started</source>
        <translation>Das Programm Solvane kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>The location of the Solvane program is unknown, so it cannot be started at login.</source>
        <translation>Der Ort des Programms Solvane ist unbekannt, daher kann es nicht bei der Anmeldung gestartet werden.</translation>
    </message>
    <message>
        <source>The path of the Solvane program or one of its arguments holds characters that an autostart entry cannot hold.</source>
        <translation>Der Pfad des Programms Solvane oder eines seiner Argumente enthält Zeichen, die ein Autostart-Eintrag nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Every name for a copy of the autostart entry is taken.</source>
        <translation>Alle Namen für eine Kopie des Autostart-Eintrags sind vergeben.</translation>
    </message>
    <message>
        <source>a file is where a folder should be</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>Wo ein Ordner sein sollte, liegt eine Datei</translation>
    </message>
    <message>
        <source>a folder is where a file should be</source>
        <extracomment>Why a file could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>Wo eine Datei sein sollte, liegt ein Ordner</translation>
    </message>
    <message>
        <source>the permissions do not allow it</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>Die Zugriffsrechte erlauben es nicht</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;; also when the user&apos;s share of the disk is used up.</extracomment>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the path leads through too many links</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;: its path goes through symbolic links that lead too far or in a circle.</extracomment>
        <translation>Der Pfad führt über zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a failure, then why</comment>
        <extracomment>What failed (%1, &quot;The autostart folder could not be written&quot;), then why (%2, &quot;the disk is full&quot;).</extracomment>
        <translation>%1: %2</translation>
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
        <translation>Heute arbeitsfrei</translation>
    </message>
    <message>
        <source>%1 percent of the work day left</source>
        <translation>%1 Prozent des Arbeitstags übrig</translation>
    </message>
    <message>
        <source>%1 percent of the work day elapsed</source>
        <translation>%1 Prozent des Arbeitstags vergangen</translation>
    </message>
    <message>
        <source>%1 percent of this week left</source>
        <translation>%1 Prozent der Woche übrig</translation>
    </message>
    <message>
        <source>%1 percent of this week elapsed</source>
        <translation>%1 Prozent der Woche vergangen</translation>
    </message>
    <message>
        <source>%1 percent of this month left</source>
        <translation>%1 Prozent des Monats übrig</translation>
    </message>
    <message>
        <source>%1 percent of this month elapsed</source>
        <translation>%1 Prozent des Monats vergangen</translation>
    </message>
    <message>
        <source>%1 percent of this year left</source>
        <translation>%1 Prozent des Jahres übrig</translation>
    </message>
    <message>
        <source>%1 percent of this year elapsed</source>
        <translation>%1 Prozent des Jahres vergangen</translation>
    </message>
    <message>
        <source>%1 percent of today left</source>
        <translation>%1 Prozent des Tages übrig</translation>
    </message>
    <message>
        <source>%1 percent of today elapsed</source>
        <translation>%1 Prozent des Tages vergangen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the percentages of a list, as in &quot;10 %, 33 %&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter whole minutes from 1 to 720, or nothing for none</source>
        <translation>Geben Sie ganze Minuten von 1 bis 720 ein, oder nichts für keine</translation>
    </message>
</context>
</TS>
