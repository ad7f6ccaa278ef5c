<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutScreen</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Solvane</source>
        <translation>Solvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Solvane.
That’s it.</source>
        <translation>Solvane.
Y ya está.</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>Acerca de Solvane</translation>
    </message>
</context>
<context>
    <name>AlsoShowScreen</name>
    <message>
        <source>Also show</source>
        <translation>Mostrar también</translation>
    </message>
    <message>
        <source>The popover has room for %1. Uncheck one to choose another.</source>
        <translation>La ventana tiene espacio para %1. Desmarque uno para elegir otro.</translation>
    </message>
    <message>
        <source>Shown under the progress, in the order checked, up to %1.</source>
        <translation>Se muestran bajo el progreso, en el orden en que se marcan, hasta %1.</translation>
    </message>
</context>
<context>
    <name>AlsoShownRow</name>
    <message>
        <source>Work day</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1, off, %2</source>
        <extracomment>A row under the percentage on a day the work day does not run: %1 is the span&apos;s name (&quot;Work day&quot;), %2 when the next one starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>%1, día libre, %2</translation>
    </message>
    <message>
        <source>%1, %2 percent left, %3</source>
        <extracomment>A row under the percentage: %1 is the span&apos;s name (&quot;This week&quot;), %2 a number of percent, %3 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1, queda el %2 por ciento, %3</translation>
    </message>
    <message>
        <source>%1, %2 percent elapsed, %3</source>
        <translation>%1, ha transcurrido el %2 por ciento, %3</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>In place of a row&apos;s percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>libre</translation>
    </message>
</context>
<context>
    <name>BackgroundPortalLoginItems</name>
    <message>
        <source>Solvane starts when you log in, to show the day in the panel.</source>
        <translation>Solvane se inicia al iniciar sesión para mostrar el día en el panel.</translation>
    </message>
    <message>
        <source>The desktop&apos;s background portal did not answer: %1</source>
        <translation>El portal de segundo plano del escritorio no respondió: %1</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to start when you log in.</source>
        <translation>El escritorio no permitió que Solvane se iniciara al iniciar sesión.</translation>
    </message>
    <message>
        <source>The desktop did not allow Solvane to stop starting when you log in.</source>
        <translation>El escritorio no permitió que Solvane dejara de iniciarse al iniciar sesión.</translation>
    </message>
    <message>
        <source>The desktop could not change whether Solvane starts when you log in.</source>
        <translation>El escritorio no pudo cambiar si Solvane se inicia al iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--watch is not available in this program</source>
        <comment>error</comment>
        <extracomment>The --watch option where this program cannot follow the clock.</extracomment>
        <translation>--watch no está disponible en este programa</translation>
    </message>
    <message>
        <source>write error</source>
        <comment>error</comment>
        <extracomment>Standard output could not be written (a full disk, a closed pipe).</extracomment>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <comment>error</comment>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <comment>error</comment>
        <translation>la opción «%1» requiere un argumento</translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos;: expected text, json, waybar or genmon</source>
        <comment>error</comment>
        <extracomment>Keep the format names as they are: they are what the user types.</extracomment>
        <translation>formato «%1» no válido: se esperaba text, json, waybar o genmon</translation>
    </message>
    <message>
        <source>invalid --at: %1</source>
        <comment>error</comment>
        <extracomment>%1 says what is wrong with the instant, such as: &apos;tomorrow&apos; is not a valid instant: expected @SECONDS or an ISO 8601 date and time...</extracomment>
        <translation>--at no válido: %1</translation>
    </message>
    <message>
        <source>--tz needs a time zone name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>--tz necesita el nombre de una zona horaria, como Europe/Madrid</translation>
    </message>
    <message>
        <source>unknown time zone &apos;%1&apos;: expected an IANA name, such as Europe/Paris</source>
        <comment>error</comment>
        <translation>zona horaria «%1» desconocida: se esperaba un nombre IANA, como Europe/Madrid</translation>
    </message>
    <message>
        <source>--watch follows the clock: it cannot be combined with --at</source>
        <comment>error</comment>
        <translation>--watch sigue al reloj: no se puede combinar con --at</translation>
    </message>
    <message>
        <source>missing command; try &apos;solvane status&apos; or &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the commands in quotes as they are.</extracomment>
        <translation>falta la orden; pruebe «solvane status» o «solvane --help»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; try &apos;solvane --help&apos;</source>
        <comment>error</comment>
        <extracomment>Keep the command in quotes as it is.</extracomment>
        <translation>orden «%1» desconocida; pruebe «solvane --help»</translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the value the user typed, %2 says what is wrong with it (such as &quot;expected day, week, month or year&quot;). Keep the names of the spans (day, week, month, year) as they are.</extracomment>
        <translation>periodo no válido «%1»: %2</translation>
    </message>
    <message>
        <source>invalid window &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the window the user typed (such as 09:00-17:30), %2 says what is wrong with it (such as &quot;expected HH:MM-HH:MM, such as 09:00-17:30&quot;).</extracomment>
        <translation>franja horaria no válida «%1»: %2</translation>
    </message>
    <message>
        <source>invalid days &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the days the user typed (such as Mon-Fri), %2 says what is wrong with them (such as &quot;expected days such as Mon-Fri or Sat,Sun&quot;).</extracomment>
        <translation>días no válidos «%1»: %2</translation>
    </message>
    <message>
        <source>invalid week start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the day the user typed (such as Mon), %2 says what is wrong with it (such as &quot;expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun&quot;).</extracomment>
        <translation>inicio de semana no válido «%1»: %2</translation>
    </message>
    <message>
        <source>--window is a span of its own: it cannot be combined with --span</source>
        <comment>error</comment>
        <translation>--window es un periodo por sí mismo: no se puede combinar con --span</translation>
    </message>
    <message>
        <source>--days needs a --window to run on those days</source>
        <comment>error</comment>
        <translation>--days necesita una franja --window que rija esos días</translation>
    </message>
    <message>
        <source>--week-start needs --span week</source>
        <comment>error</comment>
        <extracomment>Keep &quot;--span week&quot; as it is: it is what the user types.</extracomment>
        <translation>--week-start necesita --span week</translation>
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
        <translation>Uso: solvane
  o: solvane status [OPCIÓN]...
Sin orden, ejecuta Solvane en el panel: una barra que se llena a medida que
pasa el día, y una ventana con el porcentaje del día y el tiempo que queda.
Con «status», muestra en una línea cuánto ha transcurrido del día natural en
curso.

  --format=FORMATO text (predeterminado): 42&#xa0;% del día · quedan 13 h 55 min
                   json: el comienzo y el final del día en segundos desde
                     1970, la fracción, el porcentaje, los minutos y el texto
                     del tiempo restante, los segundos hasta la próxima
                     actualización del panel, y la zona horaria
                   waybar: un objeto para un módulo personalizado de waybar
                   genmon: el texto, la barra, la descripción emergente y el
                     clic para el complemento Generic Monitor de Xfce, que
                     ejecuta la orden por sí mismo en cada periodo y lee su
                     salida cuando termina: escriba allí
                     &apos;solvane status --format genmon&apos;, sin --watch
                   text, genmon y el texto y la descripción emergente de
                     waybar están en el idioma del usuario; json, para
                     scripts, es igual en todos los idiomas
  --at=INSTANTE    describir INSTANTE en lugar de ahora: @SEGUNDOS desde 1970
                   (se admite una fracción), o una fecha y hora ISO 8601 con
                   un desfase o Z, como 2026-12-18T09:30:00+01:00; en los
                   años 0000 a 9999 (UTC)
  --tz=ZONA        usar la zona horaria IANA ZONA, como Europe/Madrid, en
                   lugar de la del usuario (TZ, si no, la del sistema)
  --span=PERIODO   medir respecto a PERIODO en lugar del día natural: day
                   (día), week (semana), month (mes) o year (año), en fechas
                   locales, con los cambios de hora tal como ocurren; json
                   añade span, state y stateEndsIn
  --week-start=DÍA el día en que empieza una semana con --span week, como Mon
                   o Sun; por defecto, el primer día de la semana de la
                   configuración regional
  --day-start=HH:MM
                   empezar el día a la hora HH:MM en lugar de a medianoche,
                   como 04:00: antes, aún es el día anterior; solo con el
                   día, no con --window ni con otro --span
  --window=HH:MM-HH:MM
                   medir respecto a una franja horaria diaria, como
                   09:00-17:30, o 22:00-06:00 pasada la medianoche (pertenece
                   al día en que empieza); antes, después de ella y en los
                   días libres, el tiempo restante cuenta hasta su próximo
                   inicio
  --days=DÍAS      los días en que rige la franja, como Mon-Fri o
                   Mon,Wed,Fri; los demás son libres
      --watch      mostrar una línea nueva cada vez que el panel se
                   actualizaría: justo después de cada porcentaje entero y de
                   cada minuto entero (del periodo, y en cada cambio de su
                   estado, con un periodo), y en el acto cuando se ajusta el
                   reloj, cambia la zona horaria, el equipo sale de la
                   suspensión o empieza un día nuevo; hasta que se interrumpa
      --help       mostrar esta ayuda y salir
      --version    mostrar la información de la versión y salir

Estado de salida: 0 si todo va bien, 1 si no se pudo escribir la línea, 2 si
el uso es incorrecto.
</translation>
    </message>
    <message>
        <source>invalid day start &apos;%1&apos;: %2</source>
        <comment>error</comment>
        <extracomment>%1 is the time the user typed (such as 04:00), %2 says what is wrong with it (such as &quot;expected a time HH:MM from 00:00 to 23:59, such as 04:00&quot;).</extracomment>
        <translation>inicio del día no válido «%1»: %2</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --window</source>
        <comment>error</comment>
        <extracomment>Keep --day-start and --window as they are: they are what the user types.</extracomment>
        <translation>--day-start desplaza el día: no se puede combinar con --window</translation>
    </message>
    <message>
        <source>--day-start moves the day: it cannot be combined with --span %1</source>
        <comment>error</comment>
        <extracomment>%1 is the span the user chose: week, month or year. Keep --day-start and --span as they are.</extracomment>
        <translation>--day-start desplaza el día: no se puede combinar con --span %1</translation>
    </message>
    <message>
        <source>expected day, week, month or year</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a span typed. Keep the names of the spans as they are.</extracomment>
        <translation>se esperaba day, week, month o year</translation>
    </message>
    <message>
        <source>expected HH:MM-HH:MM, such as 09:00-17:30</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a window typed. Keep HH:MM-HH:MM and the times as they are.</extracomment>
        <translation>se esperaba HH:MM-HH:MM, como 09:00-17:30</translation>
    </message>
    <message>
        <source>the window starts and ends at the same time</source>
        <comment>error detail</comment>
        <extracomment>A window typed whose start and end are the same, such as 09:00-09:00.</extracomment>
        <translation>la franja horaria empieza y termina a la misma hora</translation>
    </message>
    <message>
        <source>expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a day typed. Keep the names of the days as they are: they are what the user types.</extracomment>
        <translation>se esperaba un día como Mon, Tue, Wed, Thu, Fri, Sat o Sun</translation>
    </message>
    <message>
        <source>expected days such as Mon-Fri or Sat,Sun</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with days typed. Keep Mon-Fri and Sat,Sun as they are: they are what the user types.</extracomment>
        <translation>se esperaban días como Mon-Fri o Sat,Sun</translation>
    </message>
    <message>
        <source>expected a time HH:MM from 00:00 to 23:59, such as 04:00</source>
        <comment>error detail</comment>
        <extracomment>What is wrong with a time typed. Keep HH:MM and the times as they are.</extracomment>
        <translation>se esperaba una hora HH:MM de 00:00 a 23:59, como 04:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of seconds: expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Keep @SECONDS and the instant as they are: they are what the user types.</extracomment>
        <translation>«%1» no es un número de segundos: se esperaba @SECONDS o una fecha y hora ISO 8601 con un desfase, como 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite number of seconds</source>
        <comment>error detail</comment>
        <translation>«%1» no es un número finito de segundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the supported range: the years 0000 to 9999, in UTC</source>
        <comment>error detail</comment>
        <translation>«%1» está fuera del intervalo admitido: los años 0000 a 9999, en UTC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid instant: %2</source>
        <comment>error detail</comment>
        <extracomment>%2 is one of the reasons that follow it, such as &quot;the month must be 01 to 12&quot;.</extracomment>
        <translation>«%1» no es un instante válido: %2</translation>
    </message>
    <message>
        <source>expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00</source>
        <comment>error detail</comment>
        <extracomment>Why a text is not an instant, after &quot;&apos;...&apos; is not a valid instant: &quot;. Keep @SECONDS and the instant as they are.</extracomment>
        <translation>se esperaba @SECONDS o una fecha y hora ISO 8601 con un desfase, como 2026-12-18T09:30:00+01:00</translation>
    </message>
    <message>
        <source>the seconds need two digits</source>
        <comment>error detail</comment>
        <translation>los segundos necesitan dos cifras</translation>
    </message>
    <message>
        <source>a decimal sign must be followed by digits</source>
        <comment>error detail</comment>
        <translation>un signo decimal debe ir seguido de cifras</translation>
    </message>
    <message>
        <source>the offset needs two digits of hours, such as +01:00</source>
        <comment>error detail</comment>
        <translation>el desfase necesita dos cifras para las horas, como +01:00</translation>
    </message>
    <message>
        <source>the offset&apos;s minutes need two digits, such as +05:30</source>
        <comment>error detail</comment>
        <translation>los minutos del desfase necesitan dos cifras, como +05:30</translation>
    </message>
    <message>
        <source>an offset from UTC or Z is required, such as 2026-12-18T09:30:00+01:00 or 2026-12-18T08:30:00Z</source>
        <comment>error detail</comment>
        <extracomment>Keep the instants and Z as they are.</extracomment>
        <translation>se requiere un desfase respecto a UTC o Z, como 2026-12-18T09:30:00+01:00 o 2026-12-18T08:30:00Z</translation>
    </message>
    <message>
        <source>unexpected text after the offset</source>
        <comment>error detail</comment>
        <translation>texto inesperado tras el desfase</translation>
    </message>
    <message>
        <source>the month must be 01 to 12</source>
        <comment>error detail</comment>
        <translation>el mes debe ser de 01 a 12</translation>
    </message>
    <message>
        <source>that day does not exist in that month</source>
        <comment>error detail</comment>
        <translation>ese día no existe en ese mes</translation>
    </message>
    <message>
        <source>the time of day must be 00:00:00 to 23:59:59</source>
        <comment>error detail</comment>
        <translation>la hora debe ser de 00:00:00 a 23:59:59</translation>
    </message>
    <message>
        <source>the offset must be within ±23:59</source>
        <comment>error detail</comment>
        <translation>el desfase debe estar dentro de ±23:59</translation>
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
            <numerusform>queda %Ln min</numerusform>
            <numerusform>quedan %Ln min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Lnh remaining</source>
        <comment>time left: hours only</comment>
        <extracomment>The time left in the day in whole hours; %n is the number of hours.</extracomment>
        <translation>
            <numerusform>queda %Ln h</numerusform>
            <numerusform>quedan %Ln h</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h %2m remaining</source>
        <comment>time left: hours and minutes</comment>
        <extracomment>The time left in the day: %1 hours and %2 minutes (1 to 59).</extracomment>
        <translation>quedan %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 of today · %2</source>
        <comment>panel item tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage as written above (&quot;42%&quot;), %2 the time left (&quot;13h 55m remaining&quot;).</extracomment>
        <translation>%1 del día · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left (&quot;13 hours 55 minutes remaining&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, ha transcurrido el %1 por ciento del día, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today elapsed</source>
        <comment>panel item title</comment>
        <extracomment>The panel item&apos;s title, which panels may read out as its name: %1 is a number of percent. Solvane is the application&apos;s name. It leaves out the time left, so that it changes only with the percentage.</extracomment>
        <translation>Solvane, ha transcurrido el %1 por ciento del día</translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day</comment>
        <extracomment>A time written out for a screen reader, the days part when it is exactly one day; %1 is the number 1.</extracomment>
        <translation>%1 día</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days</comment>
        <extracomment>A time written out for a screen reader, the days part; %n is the number of days (never 1).</extracomment>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 day</source>
        <comment>spoken time: one day, after in</comment>
        <extracomment>As &quot;%1 day&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 1 day&quot;), for languages whose words change there.</extracomment>
        <translation>%1 día</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <comment>spoken time: days, after in</comment>
        <extracomment>As &quot;%n days&quot;, where the time is a wait after &quot;in&quot; (&quot;the next work day starts in 2 days&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <comment>spoken time: one hour</comment>
        <extracomment>A time written out for a screen reader, the hours part when it is exactly one hour; %1 is the number 1.</extracomment>
        <translation>%1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <comment>spoken time: hours</comment>
        <extracomment>A time written out for a screen reader, the hours part; %n is the number of hours (never 1).</extracomment>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 minute</source>
        <comment>spoken time: one minute</comment>
        <extracomment>A time written out for a screen reader, the minutes part when it is exactly one minute; %1 is the number 1.</extracomment>
        <translation>%1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <comment>spoken time: minutes</comment>
        <extracomment>A time written out for a screen reader, the minutes part; %n is the number of minutes (never 1).</extracomment>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 remaining</source>
        <comment>time left, spoken</comment>
        <extracomment>The time left in the day as a screen reader says it; %1 is a time written out, such as &quot;13 hours 55 minutes&quot;. %n is what a verb agrees with: the number when the time is one part (&quot;1 hour&quot;), else more than one.</extracomment>
        <translation>
            <numerusform>queda %1</numerusform>
            <numerusform>quedan %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of today left · %2</source>
        <comment>panel item tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left of the day: %1 is the percentage left (&quot;58%&quot;), %2 the time left (&quot;10h 5m remaining&quot;).</extracomment>
        <translation>queda el %1 del día · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left of the day: %1 is the number of percent left, %2 the time left (&quot;10 hours 5 minutes remaining&quot;).</extracomment>
        <translation>Solvane, queda el %1 por ciento del día, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of today left</source>
        <comment>panel item title, counting what is left</comment>
        <extracomment>The panel item&apos;s title when it counts what is left of the day: %1 is the number of percent left.</extracomment>
        <translation>Solvane, queda el %1 por ciento del día</translation>
    </message>
</context>
<context>
    <name>FollowScreen</name>
    <message>
        <source>Panel follows</source>
        <translation>El panel sigue</translation>
    </message>
    <message>
        <source>The panel follows today: the work day has no hours yet. Set the work day’s hours to follow it.</source>
        <translation>El panel sigue el día de hoy: la jornada laboral aún no tiene horario. Defina su horario para seguirla.</translation>
    </message>
    <message>
        <source>Set the Work Day’s Hours…</source>
        <translation>Definir el horario laboral…</translation>
    </message>
</context>
<context>
    <name>LoginErrorAlert</name>
    <message>
        <source>Couldn’t update launch at login</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión»</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MeasureScreen</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Panel follows</source>
        <translation>El panel sigue</translation>
    </message>
    <message>
        <source>Show time left</source>
        <translation>Mostrar lo que queda</translation>
    </message>
    <message>
        <source>Count the part of the span still to come</source>
        <translation>Contar la parte del periodo que aún queda</translation>
    </message>
    <message>
        <source>Day starts at</source>
        <translation>El día empieza a las</translation>
    </message>
    <message>
        <source>Work day…</source>
        <translation>Jornada laboral…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Also show in the popover…</source>
        <translation>Mostrar también en la ventana…</translation>
    </message>
</context>
<context>
    <name>NavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>Work day ends in %1</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title, some minutes before the work day ends: %1 is the time, written out as after &quot;in&quot; (&quot;15 minutes&quot;, &quot;1 hour 30 minutes&quot;).</extracomment>
        <translation>La jornada termina en %1</translation>
    </message>
    <message>
        <source>Today ends in %1</source>
        <comment>notification</comment>
        <extracomment>As &quot;Work day ends in %1&quot;, for the calendar day (or the day from its own start time).</extracomment>
        <translation>El día termina en %1</translation>
    </message>
    <message>
        <source>This week ends in %1</source>
        <comment>notification</comment>
        <translation>La semana termina en %1</translation>
    </message>
    <message>
        <source>This month ends in %1</source>
        <comment>notification</comment>
        <translation>El mes termina en %1</translation>
    </message>
    <message>
        <source>This year ends in %1</source>
        <comment>notification</comment>
        <translation>El año termina en %1</translation>
    </message>
    <message>
        <source>Half of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when half of the work day has passed.</extracomment>
        <translation>Ha pasado la mitad de la jornada</translation>
    </message>
    <message>
        <source>Half of today is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado la mitad del día</translation>
    </message>
    <message>
        <source>Half of the week is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado la mitad de la semana</translation>
    </message>
    <message>
        <source>Half of the month is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado la mitad del mes</translation>
    </message>
    <message>
        <source>Half of the year is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado la mitad del año</translation>
    </message>
    <message>
        <source>%1 of the work day is gone</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title when a chosen share of the work day has passed: %1 is the percentage, as &quot;75%&quot;.</extracomment>
        <translation>Ha pasado el %1 de la jornada</translation>
    </message>
    <message>
        <source>%1 of today is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado el %1 del día</translation>
    </message>
    <message>
        <source>%1 of the week is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado el %1 de la semana</translation>
    </message>
    <message>
        <source>%1 of the month is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado el %1 del mes</translation>
    </message>
    <message>
        <source>%1 of the year is gone</source>
        <comment>notification</comment>
        <translation>Ha pasado el %1 del año</translation>
    </message>
    <message>
        <source>The work day is over</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the end of the work day (100% chosen).</extracomment>
        <translation>La jornada ha terminado</translation>
    </message>
    <message>
        <source>Today is over</source>
        <comment>notification</comment>
        <translation>El día ha terminado</translation>
    </message>
    <message>
        <source>The week is over</source>
        <comment>notification</comment>
        <translation>La semana ha terminado</translation>
    </message>
    <message>
        <source>The month is over</source>
        <comment>notification</comment>
        <translation>El mes ha terminado</translation>
    </message>
    <message>
        <source>The year is over</source>
        <comment>notification</comment>
        <translation>El año ha terminado</translation>
    </message>
    <message>
        <source>The work day begins</source>
        <comment>notification</comment>
        <extracomment>A notification&apos;s title at the start of the work day.</extracomment>
        <translation>Empieza la jornada</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Minutes before the end</source>
        <translation>Minutos antes del final</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Empty for none</source>
        <translation>Vacío para ninguna</translation>
    </message>
    <message>
        <source>When this share is gone</source>
        <translation>Cuando haya pasado esta parte</translation>
    </message>
    <message>
        <source>When %1 is gone</source>
        <extracomment>A toggle of the notifications: %1 is a percentage, as &quot;50%&quot;.</extracomment>
        <translation>Cuando haya pasado el %1</translation>
    </message>
    <message>
        <source>Also at %1, as solvane.conf says</source>
        <extracomment>%1 lists the percentages chosen in solvane.conf that have no toggle, as &quot;10, 33&quot;.</extracomment>
        <translation>También al %1, según solvane.conf</translation>
    </message>
    <message>
        <source>When the work day starts</source>
        <translation>Cuando empieza la jornada</translation>
    </message>
    <message>
        <source>Needs a work day: set one under Progress.</source>
        <translation>Necesita una jornada: defínala en Progreso.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>Please try again.</source>
        <translation>Vuelva a intentarlo.</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>of today</source>
        <translation>del día</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>Under the percentage in place of &quot;of today&quot;, on a day the work day does not run.</extracomment>
        <translation>día libre</translation>
    </message>
    <message>
        <source>of the work day</source>
        <translation>de la jornada laboral</translation>
    </message>
    <message>
        <source>of the work day left</source>
        <translation>de la jornada laboral por transcurrir</translation>
    </message>
    <message>
        <source>of this week left</source>
        <translation>de la semana por transcurrir</translation>
    </message>
    <message>
        <source>of this week</source>
        <translation>de la semana</translation>
    </message>
    <message>
        <source>of this month left</source>
        <translation>del mes por transcurrir</translation>
    </message>
    <message>
        <source>of this month</source>
        <translation>del mes</translation>
    </message>
    <message>
        <source>of this year left</source>
        <translation>del año por transcurrir</translation>
    </message>
    <message>
        <source>of this year</source>
        <translation>del año</translation>
    </message>
    <message>
        <source>of today left</source>
        <translation>del día por transcurrir</translation>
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
        <translation>Mayús</translation>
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
        <translation>Mostrar porcentaje</translation>
    </message>
    <message>
        <source>Show the percentage beside the panel strip</source>
        <translation>Mostrar el porcentaje junto a la barra del panel</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open the Autostart Folder…</source>
        <translation>Abrir la carpeta autostart…</translation>
    </message>
    <message>
        <source>Allow in Startup Applications…</source>
        <translation>Permitir en las aplicaciones al inicio…</translation>
    </message>
    <message>
        <source>About Solvane</source>
        <translation>Acerca de Solvane</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Salir de Solvane</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progreso…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Notifications…</source>
        <translation>Notificaciones…</translation>
    </message>
</context>
<context>
    <name>SpanNames</name>
    <message>
        <source>Work day</source>
        <translation>Jornada laboral</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>SpanTexts</name>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days</comment>
        <extracomment>A span&apos;s time, the days part; %n is the number of days. Keep it short: it stands before the hours and minutes, as in &quot;4d 3h 2m&quot;.</extracomment>
        <translation>
            <numerusform>%Ln d</numerusform>
            <numerusform>%Ln d</numerusform>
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
            <numerusform>queda %1</numerusform>
            <numerusform>quedan %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starts in %1</source>
        <comment>before the work day</comment>
        <extracomment>Before today&apos;s work day: it starts in %1, a time such as &quot;1h 20m&quot;.</extracomment>
        <translation>empieza dentro de %1</translation>
    </message>
    <message>
        <source>next in %1</source>
        <comment>after the work day</comment>
        <extracomment>After today&apos;s work day: the next one starts in %1, a time such as &quot;15h 30m&quot;.</extracomment>
        <translation>la próxima empieza dentro de %1</translation>
    </message>
    <message>
        <source>next work day in %1</source>
        <comment>on a day off</comment>
        <extracomment>On a day the work day does not run: the next one starts in %1, a time such as &quot;2d 15h&quot;.</extracomment>
        <translation>próxima jornada laboral dentro de %1</translation>
    </message>
    <message>
        <source>off</source>
        <comment>day off, short</comment>
        <extracomment>In place of the percentage on a day the work day does not run. Keep it short.</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1 of the work day · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;62%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>%1 de la jornada laboral · %2</translation>
    </message>
    <message>
        <source>%1 of the week · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage (&quot;40%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>%1 de la semana · %2</translation>
    </message>
    <message>
        <source>%1 of the month · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;12d 3h left&quot;).</extracomment>
        <translation>%1 del mes · %2</translation>
    </message>
    <message>
        <source>%1 of the year · %2</source>
        <comment>tooltip</comment>
        <extracomment>The panel item&apos;s tooltip: %1 is the percentage, %2 the time left (&quot;200d 3h left&quot;).</extracomment>
        <translation>%1 del año · %2</translation>
    </message>
    <message>
        <source>off · %1</source>
        <comment>tooltip, day off</comment>
        <extracomment>The panel item&apos;s tooltip on a day off: %1 is when the next work day starts (&quot;next work day in 2d 15h&quot;).</extracomment>
        <translation>día libre · %1</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <extracomment>What a screen reader says for the panel item: %1 is a number of percent, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;). Solvane is the application&apos;s name.</extracomment>
        <translation>Solvane, ha transcurrido el %1 por ciento de la jornada laboral, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, ha transcurrido el %1 por ciento de la semana, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, ha transcurrido el %1 por ciento del mes, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year elapsed, %2</source>
        <comment>panel item, spoken</comment>
        <translation>Solvane, ha transcurrido el %1 por ciento del año, %2</translation>
    </message>
    <message>
        <source>Solvane, off, %1</source>
        <comment>panel item, spoken, day off</comment>
        <extracomment>What a screen reader says for the panel item on a day off: %1 is when the next work day starts.</extracomment>
        <translation>Solvane, día libre, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Lnd</source>
        <comment>duration: days, after in</comment>
        <extracomment>As &quot;%Lnd&quot;, where the time is a wait after &quot;in&quot; (&quot;next work day in 2d 15h&quot;), for languages whose words change there (German: &quot;in 2 Tagen&quot;).</extracomment>
        <translation>
            <numerusform>%Ln d</numerusform>
            <numerusform>%Ln d</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the work day left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;38%&quot;), %2 the time left (&quot;3h 2m left&quot;).</extracomment>
        <translation>queda el %1 de la jornada laboral · %2</translation>
    </message>
    <message>
        <source>%1 of the week left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <extracomment>The panel item&apos;s tooltip when it counts what is left: %1 is the percentage left (&quot;60%&quot;), %2 the time left (&quot;4d 3h left&quot;).</extracomment>
        <translation>queda el %1 de la semana · %2</translation>
    </message>
    <message>
        <source>%1 of the month left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>queda el %1 del mes · %2</translation>
    </message>
    <message>
        <source>%1 of the year left · %2</source>
        <comment>tooltip, counting what is left</comment>
        <translation>queda el %1 del año · %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the work day left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <extracomment>What a screen reader says for the panel item when it counts what is left: %1 is the number of percent left, %2 the time left, written out (&quot;3 hours 2 minutes left&quot;).</extracomment>
        <translation>Solvane, queda el %1 por ciento de la jornada laboral, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the week left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, queda el %1 por ciento de la semana, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the month left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, queda el %1 por ciento del mes, %2</translation>
    </message>
    <message>
        <source>Solvane, %1 percent of the year left, %2</source>
        <comment>panel item, spoken, counting what is left</comment>
        <translation>Solvane, queda el %1 por ciento del año, %2</translation>
    </message>
</context>
<context>
    <name>WorkDayScreen</name>
    <message>
        <source>Work day</source>
        <translation>Jornada laboral</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Empieza a las</translation>
    </message>
    <message>
        <source>Ends at</source>
        <translation>Termina a las</translation>
    </message>
    <message>
        <source>Ends the next day, past midnight</source>
        <translation>Termina al día siguiente, tras la medianoche</translation>
    </message>
    <message>
        <source>No work day yet: enter its start and end to set it.</source>
        <translation>Aún no hay jornada laboral: introduzca su inicio y su fin para definirla.</translation>
    </message>
    <message>
        <source>Clear the Work Day</source>
        <translation>Borrar la jornada laboral</translation>
    </message>
</context>
<context>
    <name>solvane::app::AppDelegate</name>
    <message>
        <source>No panel item: GNOME Shell shows none without its AppIndicator extension. Install the Debian package gnome-shell-extension-appindicator and switch on AppIndicator in Extensions.</source>
        <translation>No hay elemento en el panel: GNOME Shell no muestra ninguno sin su extensión AppIndicator. Instale el paquete de Debian gnome-shell-extension-appindicator y active AppIndicator en Extensiones.</translation>
    </message>
    <message>
        <source>No panel item: no panel with a system tray is running. Start one, or show &quot;solvane status --watch&quot; in a bar of its own.</source>
        <translation>No hay elemento en el panel: no se está ejecutando ningún panel con bandeja del sistema. Inicie uno, o muestre «solvane status --watch» en una barra propia.</translation>
    </message>
</context>
<context>
    <name>solvane::app::MomentAnnouncements</name>
    <message>
        <source>Open Solvane</source>
        <extracomment>The default action of a notification, where the desktop shows it as a button.</extracomment>
        <translation>Abrir Solvane</translation>
    </message>
</context>
<context>
    <name>solvane::panel::DBusMenu</name>
    <message>
        <source>Open Solvane</source>
        <translation>Abrir Solvane</translation>
    </message>
    <message>
        <source>Quit Solvane</source>
        <translation>Salir de Solvane</translation>
    </message>
</context>
<context>
    <name>solvane::ui::ClockBridge</name>
    <message>
        <source>Enter a time, such as 09:00</source>
        <translation>Introduzca una hora, como 09:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 24:00</source>
        <translation>Esa hora no existe: de 00:00 a 24:00</translation>
    </message>
    <message>
        <source>No such time: from 00:00 to 23:59</source>
        <translation>Esa hora no existe: de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>Write the time as HH:MM, such as 09:00</source>
        <translation>Escriba la hora como HH:MM, por ejemplo 09:00</translation>
    </message>
    <message>
        <source>It cannot end when it starts</source>
        <translation>El inicio y el final deben ser distintos</translation>
    </message>
    <message>
        <source>Choose at least one day</source>
        <translation>Elija al menos un día</translation>
    </message>
    <message>
        <source>The autostart folder could not be written</source>
        <translation>No se pudo escribir la carpeta autostart</translation>
    </message>
    <message>
        <source>The autostart entry could not be written</source>
        <translation>No se pudo escribir la entrada de inicio automático</translation>
    </message>
    <message>
        <source>The file that the autostart entry links to could not be written</source>
        <translation>No se pudo escribir el archivo al que apunta la entrada de inicio automático</translation>
    </message>
    <message>
        <source>The autostart entry could not be removed</source>
        <translation>No se pudo eliminar la entrada de inicio automático</translation>
    </message>
    <message>
        <source>The autostart entry could not be kept aside before it was changed</source>
        <extracomment>Before Solvane changes an autostart entry that the user edited, it keeps the old one beside it, as a copy or renamed.</extracomment>
        <translation>No se pudo apartar la entrada de inicio automático antes de cambiarla</translation>
    </message>
    <message>
        <source>The Solvane program cannot be started</source>
        <translation>No se puede abrir el programa Solvane</translation>
    </message>
    <message>
        <source>The location of the Solvane program is unknown, so it cannot be started at login.</source>
        <translation>Se desconoce la ubicación del programa Solvane, así que no se puede abrir al iniciar sesión.</translation>
    </message>
    <message>
        <source>The path of the Solvane program or one of its arguments holds characters that an autostart entry cannot hold.</source>
        <translation>La ruta del programa Solvane o uno de sus argumentos contiene caracteres que una entrada de inicio automático no admite.</translation>
    </message>
    <message>
        <source>Every name for a copy of the autostart entry is taken.</source>
        <translation>Todos los nombres para una copia de la entrada de inicio automático están ocupados.</translation>
    </message>
    <message>
        <source>a file is where a folder should be</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>hay un archivo donde debería haber una carpeta</translation>
    </message>
    <message>
        <source>a folder is where a file should be</source>
        <extracomment>Why a file could not be written, after &quot;could not be written: &quot;.</extracomment>
        <translation>hay una carpeta donde debería haber un archivo</translation>
    </message>
    <message>
        <source>the permissions do not allow it</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>los permisos no lo permiten</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>Why a file or folder could not be written or removed, after &quot;could not be written: &quot;.</extracomment>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;; also when the user&apos;s share of the disk is used up.</extracomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the path leads through too many links</source>
        <extracomment>Why a file or folder could not be written, after &quot;could not be written: &quot;: its path goes through symbolic links that lead too far or in a circle.</extracomment>
        <translation>la ruta pasa por demasiados enlaces</translation>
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
        <translation>Hoy es día libre</translation>
    </message>
    <message>
        <source>%1 percent of the work day left</source>
        <translation>Queda el %1 por ciento de la jornada laboral</translation>
    </message>
    <message>
        <source>%1 percent of the work day elapsed</source>
        <translation>Ha transcurrido el %1 por ciento de la jornada laboral</translation>
    </message>
    <message>
        <source>%1 percent of this week left</source>
        <translation>Queda el %1 por ciento de la semana</translation>
    </message>
    <message>
        <source>%1 percent of this week elapsed</source>
        <translation>Ha transcurrido el %1 por ciento de la semana</translation>
    </message>
    <message>
        <source>%1 percent of this month left</source>
        <translation>Queda el %1 por ciento del mes</translation>
    </message>
    <message>
        <source>%1 percent of this month elapsed</source>
        <translation>Ha transcurrido el %1 por ciento del mes</translation>
    </message>
    <message>
        <source>%1 percent of this year left</source>
        <translation>Queda el %1 por ciento del año</translation>
    </message>
    <message>
        <source>%1 percent of this year elapsed</source>
        <translation>Ha transcurrido el %1 por ciento del año</translation>
    </message>
    <message>
        <source>%1 percent of today left</source>
        <translation>Queda el %1 por ciento del día</translation>
    </message>
    <message>
        <source>%1 percent of today elapsed</source>
        <translation>Ha transcurrido el %1 por ciento del día</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the percentages of a list, as in &quot;10 %, 33 %&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Enter whole minutes from 1 to 720, or nothing for none</source>
        <translation>Escriba minutos enteros de 1 a 720, o nada para ninguna</translation>
    </message>
</context>
</TS>
