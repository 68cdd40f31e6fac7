<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ChartMenu</name>
        <message>
            <source>Chart</source>
            <extracomment>the chart's context menu, as screen readers name it</extracomment>
            <translation>Diagramm</translation>
        </message>
        <message>
            <source>&amp;Menu of the chart</source>
            <extracomment>what the Menu key and Shift+F10 do, as the keys' help lists it</extracomment>
            <translation>&amp;Menü des Diagramms</translation>
        </message>
    </context>
    <context>
        <name>DesignPointDialog</name>
        <message>
            <source>Design point</source>
            <extracomment>title of the dialog that finds P0/P2 for a wanted Tko at an outdoor temperature</extracomment>
            <translation>Auslegungspunkt</translation>
        </message>
        <message>
            <source>&amp;Fit P0 too, through a second point (P0 %1 kept otherwise)</source>
            <extracomment>unticked, P0 stays as it is and only P2 is sought; ticked, a second point fits P0 too</extracomment>
            <translation>Auch P0 anpassen, über einen &amp;zweiten Punkt (sonst bleibt P0 bei %1)</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <extracomment>the button that sets P0/P2 to the dialog's answer</extracomment>
            <translation>&amp;Übernehmen</translation>
        </message>
        <message>
            <source>Second point: %1</source>
            <extracomment>%1 is why the second point can't be used</extracomment>
            <translation>Zweiter Punkt: %1</translation>
        </message>
        <message>
            <source>The two points need different outdoor temperatures.</source>
            <extracomment>why Apply is disabled: one curve has one Tko at each Tul</extracomment>
            <translation>Die beiden Punkte brauchen verschiedene Außentemperaturen.</translation>
        </message>
        <message>
            <source>These values can't be used.</source>
            <extracomment>why Apply is disabled (should never be seen)</extracomment>
            <translation>Diese Werte sind nicht verwendbar.</translation>
        </message>
        <message>
            <source>Nearest: P0 %1, P2 %2</source>
            <extracomment>the dialog's answer, first line: the nearest whole parameters</extracomment>
            <translation>Am nächsten: P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>&amp;Design point…</source>
            <extracomment>menu entry: opens the dialog that finds P0/P2 for a wanted Tko</extracomment>
            <translation>Auslegungs&amp;punkt …</translation>
        </message>
        <message>
            <source>&amp;Outdoor temperature Тул (−40…20 °C):</source>
            <extracomment>the design point's outdoor temperature, -40 to 20</extracomment>
            <translation>&amp;Außentemperatur Тул (−40…20 °C):</translation>
        </message>
        <message>
            <source>&amp;Wanted Тко (1…95 °C):</source>
            <extracomment>the circuit temperature wanted at that outdoor temperature, 1 to 95</extracomment>
            <translation>&amp;Gewünschte Тко (1…95 °C):</translation>
        </message>
        <message>
            <source>Second &amp;point: outdoor Тул:</source>
            <extracomment>the second point's outdoor temperature</extracomment>
            <translation>Zweiter &amp;Punkt: Außentemperatur Тул:</translation>
        </message>
        <message>
            <source>Second point: wa&amp;nted Тко:</source>
            <extracomment>the Tko wanted at the second point</extracomment>
            <translation>Zweiter Punkt: gewü&amp;nschte Тко:</translation>
        </message>
        <message>
            <source>Enter Тул and the wanted Тко.</source>
            <extracomment>why Apply is disabled: a field is empty</extracomment>
            <translation>Geben Sie Тул und die gewünschte Тко ein.</translation>
        </message>
        <message>
            <source>Тул must be a whole number.</source>
            <extracomment>why Apply is disabled</extracomment>
            <translation>Тул muss eine ganze Zahl sein.</translation>
        </message>
        <message>
            <source>Тко must be a whole number.</source>
            <extracomment>why Apply is disabled</extracomment>
            <translation>Тко muss eine ganze Zahl sein.</translation>
        </message>
        <message>
            <source>Тул must be from −40 to 20 °C.</source>
            <extracomment>why Apply is disabled</extracomment>
            <translation>Тул muss zwischen −40 und 20 °C liegen.</translation>
        </message>
        <message>
            <source>Тко must be from 1 to 95 °C.</source>
            <extracomment>why Apply is disabled</extracomment>
            <translation>Тко muss zwischen 1 und 95 °C liegen.</translation>
        </message>
        <message>
            <source>At Тул %1: Тко %2, as wanted.</source>
            <extracomment>what the nearest curve gives at a point: exactly what was wanted</extracomment>
            <translation>Bei Тул %1: Тко %2, wie gewünscht.</translation>
        </message>
        <message>
            <source>At Тул %1: Тко %2 (%3 wanted; whole steps come no nearer).</source>
            <extracomment>what the nearest curve gives at a point: near, since P0/P2 move in whole steps</extracomment>
            <translation>Bei Тул %1: Тко %2 (gewünscht %3; mit ganzen Schritten nicht näher).</translation>
        </message>
        <message>
            <source>At Тул %1: Тко %2 (%3 wanted is out of reach there).</source>
            <extracomment>what the nearest curve gives at a point: no allowed curve gives the wanted value there</extracomment>
            <translation>Bei Тул %1: Тко %2 (gewünschte %3 sind hier nicht erreichbar).</translation>
        </message>
        <message>
            <source>C&amp;lear the design points</source>
            <extracomment>menu entry: takes the design points the dialog drew off the chart</extracomment>
            <translation>Auslegungspunkte ent&amp;fernen</translation>
        </message>
        <message>
            <source>First point: %1</source>
            <extracomment>%1 is why the first of two points can&apos;t be used</extracomment>
            <translation>Erster Punkt: %1</translation>
        </message>
        <message>
            <source>design point</source>
            <extracomment>an undo step: the design point&apos;s answer applied, &quot;Undo design point&quot;</extracomment>
            <translation>Auslegungspunkt</translation>
        </message>
        <message>
            <source>Тко would have to rise with Тул</source>
            <extracomment>why no curve fits two points: the warmer point wants the higher Тко</extracomment>
            <translation>Тко müsste mit Тул steigen</translation>
        </message>
        <message>
            <source>P2 would have to be below 0</source>
            <extracomment>why no curve with the kept P0 fits the point</extracomment>
            <translation>P2 müsste unter 0 liegen</translation>
        </message>
        <message>
            <source>P2 would have to be above 50</source>
            <extracomment>why no curve fits: the points are steeper apart than P2 50 makes a curve</extracomment>
            <translation>P2 müsste über 50 liegen</translation>
        </message>
        <message>
            <source>P0 would have to be below 0</source>
            <extracomment>why no curve fits the two points</extracomment>
            <translation>P0 müsste unter 0 liegen</translation>
        </message>
        <message>
            <source>P0 would have to be above 50</source>
            <extracomment>why no curve fits the two points</extracomment>
            <translation>P0 müsste über 50 liegen</translation>
        </message>
        <message>
            <source>every P2 gives the same Тко there</source>
            <extracomment>why no curve with the kept P0 fits: at Тул = P0 the curve gives P0 whatever P2 is</extracomment>
            <translation>dort ergibt jedes P2 dieselbe Тко</translation>
        </message>
        <message>
            <source>No allowed curve passes through these points: %1.</source>
            <extracomment>the answer when no curve can fit two points: %1 is why ("P2 would have to be above 50")</extracomment>
            <translation>Keine zulässige Kurve geht durch diese Punkte: %1.</translation>
        </message>
        <message>
            <source>No curve with P0 %1 passes through this point: %2.</source>
            <extracomment>the answer when no curve with the kept P0 can fit the point: %1 is P0, %2 is why</extracomment>
            <translation>Keine Kurve mit P0 %1 geht durch diesen Punkt: %2.</translation>
        </message>
        <message>
            <source>The nearest, P0 %1, P2 %2, misses by up to %3.</source>
            <extracomment>the answer's second line when no curve can fit: the nearest curve and its largest miss</extracomment>
            <translation>Die nächste, P0 %1, P2 %2, weicht um bis zu %3 ab.</translation>
        </message>
        <message>
            <source>At Тул %1: Тко %2 (%3 wanted).</source>
            <extracomment>what the nearest curve gives at a point, when no curve fits the points</extracomment>
            <translation>Bei Тул %1: Тко %2 (gewünscht %3).</translation>
        </message>
    </context>
    <context>
        <name>KeptCurve</name>
        <message>
            <source>&amp;Forget the kept curve</source>
            <extracomment>menu entry: forget the kept reference curve</extracomment>
            <translation>Gemerkte Kurve &amp;vergessen</translation>
        </message>
        <message>
            <source>&amp;Keep the curve</source>
            <extracomment>menu entry: keep the current curve as a grey reference to compare with</extracomment>
            <translation>Kurve m&amp;erken</translation>
        </message>
        <message>
            <source>Kept curve forgotten</source>
            <extracomment>a screen reader's announcement after the kept curve was removed</extracomment>
            <translation>Gemerkte Kurve vergessen</translation>
        </message>
        <message>
            <source>kept</source>
            <extracomment>the kept curve's name in the chart's description ("4 °C higher than the kept curve")</extracomment>
            <translation>gemerkt</translation>
        </message>
        <message>
            <source>Curve kept: P0 %1, P2 %2</source>
            <extracomment>a screen reader's announcement after the current curve was kept, with the parameters</extracomment>
            <translation>Kurve gemerkt: P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>kept: P0=%1, P2=%2</source>
            <extracomment>the kept curve&apos;s name with its values: the tooltip, every table&apos;s third column, the print header and the plot&apos;s key</extracomment>
            <translation>gemerkt: P0=%1, P2=%2</translation>
        </message>
    </context>
    <context>
        <name>KeysHelp</name>
        <message>
            <source>Move between the four buttons</source>
            <extracomment>keys help: what Tab and Shift+Tab do</extracomment>
            <translation>Zwischen den vier Knöpfen wechseln</translation>
        </message>
        <message>
            <source>Press the focused button: lower or raise P0 or P2 by one</source>
            <extracomment>keys help: what Space and Enter do on a button</extracomment>
            <translation>Den Knopf mit dem Fokus drücken: P0 oder P2 um eins senken oder erhöhen</translation>
        </message>
        <message>
            <source>Left drag right and down</source>
            <extracomment>keys help, a mouse gesture</extracomment>
            <translation>Mit der linken Taste nach rechts unten ziehen</translation>
        </message>
        <message>
            <source>Zoom into the dragged rectangle</source>
            <extracomment>keys help: what that gesture does</extracomment>
            <translation>In das gezogene Rechteck zoomen</translation>
        </message>
        <message>
            <source>Left drag any other way</source>
            <extracomment>keys help, a mouse gesture</extracomment>
            <translation>Mit der linken Taste in eine andere Richtung ziehen</translation>
        </message>
        <message>
            <source>Show the whole chart again</source>
            <extracomment>keys help: what that gesture does</extracomment>
            <translation>Wieder das ganze Diagramm zeigen</translation>
        </message>
        <message>
            <source>Right drag</source>
            <extracomment>keys help, a mouse gesture</extracomment>
            <translation>Mit der rechten Taste ziehen</translation>
        </message>
        <message>
            <source>Move the chart's view</source>
            <extracomment>keys help: what that gesture does</extracomment>
            <translation>Die Ansicht des Diagramms verschieben</translation>
        </message>
        <message>
            <source>Right click on the chart</source>
            <extracomment>keys help, a mouse gesture</extracomment>
            <translation>Rechtsklick auf das Diagramm</translation>
        </message>
        <message>
            <source>These commands as a menu</source>
            <extracomment>keys help: what that gesture does</extracomment>
            <translation>Diese Befehle als Menü</translation>
        </message>
        <message>
            <source>Rest the mouse on the curve</source>
            <extracomment>keys help, a mouse gesture</extracomment>
            <translation>Die Maus auf der Kurve ruhen lassen</translation>
        </message>
        <message>
            <source>Its values in a tooltip</source>
            <extracomment>keys help: what that gesture does</extracomment>
            <translation>Ihre Werte als Tooltip</translation>
        </message>
        <message>
            <source>Keys and mouse</source>
            <extracomment>title of the help window listing every key and mouse gesture
----------
the help window's table, as screen readers name it</extracomment>
            <translation>Tasten und Maus</translation>
        </message>
        <message>
            <source>Key or mouse</source>
            <extracomment>keys help: heading of the column of keys and gestures</extracomment>
            <translation>Taste oder Maus</translation>
        </message>
        <message>
            <source>Does</source>
            <extracomment>keys help: heading of the column of what they do</extracomment>
            <translation>Wirkung</translation>
        </message>
        <message>
            <source>Keys and &amp;mouse</source>
            <extracomment>menu entry and F1: opens the list of keys and mouse gestures</extracomment>
            <translation>Tasten und &amp;Maus</translation>
        </message>
    </context>
    <context>
        <name>TApplication</name>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
    </context>
    <context>
        <name>TChart</name>
        <message>
            <source>%1 = %2%3 → %4 = %5%3</source>
            <extracomment>Tooltip of the sample under the mouse: %1 = %2 is the Y axis' title and value(s), %4 = %5 the X axis' title and value; %3 is the unit with its leading space, or nothing.</extracomment>
            <translation>%1 = %2%3 → %4 = %5%3</translation>
        </message>
        <message>
            <source>%1 %2 at %3 %4</source>
            <comment>a sample: Тко 80 at Тул −40</comment>
            <translation>%1 %2 bei %3 %4</translation>
        </message>
        <message>
            <source>%1 %2 from %3 %4 to %5</source>
            <comment>a level run: Тко 95 from Тул −40 to −5</comment>
            <translation>%1 %2 von %3 %4 bis %5</translation>
        </message>
        <message>
            <source>then %1 %2 up to %3 %4</source>
            <comment>a level run after a slope: then Тко 1 up to Тул 20</comment>
            <translation>dann %1 %2 bis %3 %4</translation>
        </message>
        <message>
            <source>then falling to %1 at %2 %3</source>
            <comment>then falling to 20 at Тул 20</comment>
            <translation>dann fallend auf %1 bei %2 %3</translation>
        </message>
        <message>
            <source>then rising to %1 at %2 %3</source>
            <comment>then rising to 60 at Тул 20</comment>
            <translation>dann steigend auf %1 bei %2 %3</translation>
        </message>
        <message>
            <source>, </source>
            <comment>joins the parts of a curve's description</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <extracomment>Tooltip: the values of a level run, coldest to warmest, such as "−40 to −5"; words or a spaced dash, so that nothing runs into their minus signs.</extracomment>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>the same as the %1 curve</source>
            <extracomment>a screen reader's description: the curve is the same as the reference, "the same as the kept curve"</extracomment>
            <translation>gleich der Kurve „%1“</translation>
        </message>
        <message>
            <source>%1 higher than the %2 curve</source>
            <extracomment>"4 °C higher than the kept curve"</extracomment>
            <translation>%1 höher als die Kurve „%2“</translation>
        </message>
        <message>
            <source>%1 to %2 higher than the %3 curve</source>
            <extracomment>"4 to 9 °C higher than the kept curve": %1 the smallest, %2 the largest difference with its unit</extracomment>
            <translation>%1 bis %2 höher als die Kurve „%3“</translation>
        </message>
        <message>
            <source>%1 lower than the %2 curve</source>
            <extracomment>"4 °C lower than the kept curve"</extracomment>
            <translation>%1 niedriger als die Kurve „%2“</translation>
        </message>
        <message>
            <source>%1 to %2 lower than the %3 curve</source>
            <extracomment>"4 to 9 °C lower than the kept curve": %1 the smallest, %2 the largest difference with its unit</extracomment>
            <translation>%1 bis %2 niedriger als die Kurve „%3“</translation>
        </message>
        <message>
            <source>from %1 lower to %2 higher than the %3 curve</source>
            <extracomment>"from 2 °C lower to 5 °C higher than the kept curve"</extracomment>
            <translation>von %1 niedriger bis %2 höher als die Kurve „%3“</translation>
        </message>
        <message>
            <source>
%1 → %2</source>
            <extracomment>The tooltip&apos;s second line: a reference curve&apos;s name and its value(s) at the same Tul, &quot;kept: P0=20, P2=10 → 44 °C&quot;; %2 carries the unit.</extracomment>
            <translation>
%1 → %2</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Lower P0</source>
            <translation>P0 verringern</translation>
        </message>
        <message>
            <source>Lowers P0 by one, down to 0, and redraws the curve</source>
            <translation>Verringert P0 um eins, aber nicht unter 0, und zeichnet die Kurve neu</translation>
        </message>
        <message>
            <source>Raise P0</source>
            <translation>P0 erhöhen</translation>
        </message>
        <message>
            <source>Raises P0 by one, up to 50, and redraws the curve</source>
            <translation>Erhöht P0 um eins, bis höchstens 50, und zeichnet die Kurve neu</translation>
        </message>
        <message>
            <source>Raise P2</source>
            <translation>P2 erhöhen</translation>
        </message>
        <message>
            <source>Raises P2 by one, up to 50, and redraws the curve</source>
            <translation>Erhöht P2 um eins, bis höchstens 50, und zeichnet die Kurve neu</translation>
        </message>
        <message>
            <source>Lower P2</source>
            <translation>P2 verringern</translation>
        </message>
        <message>
            <source>Lowers P2 by one, down to 0, and redraws the curve</source>
            <translation>Verringert P2 um eins, aber nicht unter 0, und zeichnet die Kurve neu</translation>
        </message>
        <message>
            <source>Heating curve chart</source>
            <extracomment>the chart's name for screen readers</extracomment>
            <translation>Diagramm der Heizkurve</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>a screen reader's announcement after a press: the parameter and its new value, "P0 21"</extracomment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>Tko</source>
            <extracomment>the bottom axis' title Тко (the flow temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
            <translation>Tko</translation>
        </message>
        <message>
            <source>Tul</source>
            <extracomment>the left axis' title Тул (the outdoor temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
            <translation>Tul</translation>
        </message>
        <message>
            <source>P0 %1, P2 %2</source>
            <extracomment>a screen reader's announcement after both parameters were set at once, "P0 20, P2 11"</extracomment>
            <translation>P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <extracomment>a command: copy the curve as a table and a picture</extracomment>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Values</source>
            <extracomment>a command: open the window with the curve's values</extracomment>
            <translation>&amp;Werte</translation>
        </message>
        <message>
            <source>&amp;Restore view</source>
            <extracomment>a command: show the chart's axes as set, after a zoom or pan</extracomment>
            <translation>&amp;Ansicht wiederherstellen</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <extracomment>a command: zoom the chart in about its centre</extracomment>
            <translation>Ver&amp;größern</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <extracomment>a command: zoom the chart out about its centre</extracomment>
            <translation>Verk&amp;leinern</translation>
        </message>
        <message>
            <source>Pan &amp;left</source>
            <extracomment>a command: show more of the chart to the left</extracomment>
            <translation>Nach &amp;links verschieben</translation>
        </message>
        <message>
            <source>Pan &amp;right</source>
            <extracomment>a command: show more of the chart to the right</extracomment>
            <translation>Nach &amp;rechts verschieben</translation>
        </message>
        <message>
            <source>Pan &amp;up</source>
            <extracomment>a command: show more of the chart above</extracomment>
            <translation>Nach &amp;oben verschieben</translation>
        </message>
        <message>
            <source>Pan &amp;down</source>
            <extracomment>a command: show more of the chart below</extracomment>
            <translation>Nach &amp;unten verschieben</translation>
        </message>
        <message>
            <source>Heating curve formula</source>
            <extracomment>what screen readers call the box whose title is the curve's formula</extracomment>
            <translation>Formel der Heizkurve</translation>
        </message>
    </context>
    <context>
        <name>StartupWatch</name>
        <message>
            <source>%1 (from -display)</source>
            <extracomment>%1 is the X display's name in quotes, given on the command line after -display</extracomment>
            <translation>%1 (aus -display)</translation>
        </message>
        <message>
            <source>%1 (WAYLAND_DISPLAY not set)</source>
            <extracomment>%1 is the name Qt uses when WAYLAND_DISPLAY is not set, in quotes</extracomment>
            <translation>%1 (WAYLAND_DISPLAY nicht gesetzt)</translation>
        </message>
        <message>
            <source>the X display %1</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>der X-Anzeige %1</translation>
        </message>
        <message>
            <source>the Wayland compositor %1</source>
            <extracomment>%1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)</extracomment>
            <translation>dem Wayland-Compositor %1</translation>
        </message>
        <message>
            <source>the Qt platform %1</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"</extracomment>
            <translation>der Qt-Plattform %1</translation>
        </message>
        <message>
            <source>there is no Qt platform plugin %1</source>
            <extracomment>%1 is the name of the Qt platform plugin asked for, in quotes</extracomment>
            <translation>es gibt kein Qt-Plattform-Plugin %1</translation>
        </message>
        <message>
            <source> (available: %1)</source>
            <extracomment>%1 lists the names of the platform plugins there are</extracomment>
            <translation> (vorhanden: %1)</translation>
        </message>
        <message>
            <source>cannot open an X display: DISPLAY is not set (platform xcb)</source>
            <translation>keine X-Anzeige zu öffnen: DISPLAY ist nicht gesetzt (Plattform xcb)</translation>
        </message>
        <message>
            <source>cannot open the X display %1</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>die X-Anzeige %1 lässt sich nicht öffnen</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor %1</source>
            <extracomment>%1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)</extracomment>
            <translation>keine Verbindung zum Wayland-Compositor %1</translation>
        </message>
        <message>
            <source>the Qt platform %1 could not start</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"</extracomment>
            <translation>die Qt-Plattform %1 konnte nicht starten</translation>
        </message>
        <message>
            <source>start-up ended early while connecting to %1</source>
            <extracomment>%1 says what it was connecting to, e.g. the X display ":0" (DISPLAY)</extracomment>
            <translation>der Start brach beim Verbinden mit %1 vorzeitig ab</translation>
        </message>
        <message>
            <source>Qt crashed (%1) while connecting to %2</source>
            <extracomment>%1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display ":0" (DISPLAY)</extracomment>
            <translation>Qt ist beim Verbinden mit %2 abgestürzt (%1)</translation>
        </message>
        <message>
            <source>QT_SCALE_FACTOR=%1 cannot make a usable window: the scale must be a number of at least %2</source>
            <extracomment>%1 is the value of QT_SCALE_FACTOR in quotes; %2 is the smallest scale allowed</extracomment>
            <translation>mit QT_SCALE_FACTOR=%1 entsteht kein brauchbares Fenster: der Maßstab muss eine Zahl von mindestens %2 sein</translation>
        </message>
        <message>
            <source>the Qt platform %1 has no screen to show the window on</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes</extracomment>
            <translation>die Qt-Plattform %1 hat keinen Bildschirm, auf dem sich das Fenster zeigen ließe</translation>
        </message>
        <message>
            <source>the display's colour depth of %1 bits is not supported (QOR needs %2 or more; platform %3)</source>
            <extracomment>%1 and %2 are numbers of bits per pixel; %3 is the name of a Qt platform plugin in quotes</extracomment>
            <translation>die Farbtiefe der Anzeige von %1 Bit wird nicht unterstützt (QOR braucht %2 oder mehr; Plattform %3)</translation>
        </message>
        <message>
            <source>a scale of %1 (%2) cannot make a usable window: the screen holds %3×%4 pixels at that scale, a window needs %5×%6, and the scale at least %7</source>
            <extracomment>%1 is the scale (screen pixels per window pixel); %2 says where it came from (settings, or the display); %3×%4 is the screen's size at that scale; %5×%6 the least a window needs; %7 the smallest scale</extracomment>
            <translation>mit einem Maßstab von %1 (%2) entsteht kein brauchbares Fenster: der Bildschirm fasst bei diesem Maßstab %3×%4 Pixel, ein Fenster braucht %5×%6 und der Maßstab mindestens %7</translation>
        </message>
        <message>
            <source>the display's own</source>
            <translation>von der Anzeige vorgegeben</translation>
        </message>
        <message>
            <source>no display: set DISPLAY (X11) or WAYLAND_DISPLAY to show the window</source>
            <translation>keine Anzeige: DISPLAY (X11) oder WAYLAND_DISPLAY setzen, um das Fenster zu zeigen</translation>
        </message>
        <message>
            <source>the X display %1 did not answer within %2 seconds</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY); %2 a number of seconds</extracomment>
            <translation>die X-Anzeige %1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
        </message>
    </context>
    <context>
        <name>outsideclose</name>
        <message>
            <source>the window was closed by another program, which cut its connection to the X display %1 (as xkill does)</source>
            <extracomment>%1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>das Fenster wurde von einem anderen Programm geschlossen, das seine Verbindung zur X-Anzeige %1 getrennt hat (wie xkill)</translation>
        </message>
        <message>
            <source>the connection to the X display %1 broke: the X server ended or can't be reached</source>
            <extracomment>%1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>die Verbindung zur X-Anzeige %1 ist abgebrochen: der X-Server wurde beendet oder ist nicht mehr erreichbar</translation>
        </message>
    </context>
    <context>
        <name>ValuesWindow</name>
        <message>
            <source>Values of the curve</source>
            <extracomment>the name screen readers give the table of the curve's values</extracomment>
            <translation>Werte der Kurve</translation>
        </message>
        <message>
            <source>1 value copied</source>
            <extracomment>said after the copy keys put one of the curve's values on the clipboard</extracomment>
            <translation>1 Wert kopiert</translation>
        </message>
        <message numerus="yes">
            <source>%n values copied</source>
            <extracomment>said after the copy keys put the curve's values on the clipboard</extracomment>
            <translation>
                <numerusform>%n Wert kopiert</numerusform>
                <numerusform>%n Werte kopiert</numerusform>
            </translation>
        </message>
        <message>
            <source>Values: P0=%1, P2=%2</source>
            <extracomment>title of the window with the curve&apos;s values, with the values it shows</extracomment>
            <translation>Werte: P0=%1, P2=%2</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>the values window&apos;s title with the kept curve&apos;s name: &quot;Values: P0=23, P2=10; kept: P0=20, P2=10&quot;</extracomment>
            <translation>%1; %2</translation>
        </message>
    </context>
    <context>
        <name>ChartFile</name>
        <message>
            <source>there is not enough memory for a picture of %1 x %2 pixels</source>
            <extracomment>%1 x %2: the picture's width and height</extracomment>
            <translation>es ist nicht genug Speicher für ein Bild von %1 × %2 Pixeln frei</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <extracomment>%1 is the reason, e.g. "no space is left on the device (the disk is full)"</extracomment>
            <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
        </message>
        <message>
            <source>cannot write "%1": %2</source>
            <extracomment>%1 is the file name, %2 the system's reason, e.g. "Permission denied"</extracomment>
            <translation>kann „%1“ nicht schreiben: %2</translation>
        </message>
        <message>
            <source>no space is left on the device (the disk is full)</source>
            <extracomment>why a file could not be written</extracomment>
            <translation>auf dem Gerät ist kein Platz mehr frei (der Datenträger ist voll)</translation>
        </message>
        <message>
            <source>the file size limit was reached</source>
            <extracomment>why a file could not be written: ulimit -f</extracomment>
            <translation>die Grenze für die Dateigröße ist erreicht</translation>
        </message>
        <message>
            <source>the disk quota is used up</source>
            <extracomment>why a file could not be written</extracomment>
            <translation>das Speicherkontingent ist aufgebraucht</translation>
        </message>
        <message>
            <source>it is a block device; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to a disk (a block device)</extracomment>
            <translation>es ist ein Blockgerät; geschrieben wird nur in Dateien, Pipes und zeichenorientierte Geräte</translation>
        </message>
        <message>
            <source>it is a socket; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to a socket</extracomment>
            <translation>es ist ein Socket; geschrieben wird nur in Dateien, Pipes und zeichenorientierte Geräte</translation>
        </message>
        <message>
            <source>it is not a file; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to something else than a file</extracomment>
            <translation>es ist keine Datei; geschrieben wird nur in Dateien, Pipes und zeichenorientierte Geräte</translation>
        </message>
        <message>
            <source>nobody is reading the pipe</source>
            <extracomment>why a file was not written: the name leads to a pipe (FIFO) no program has open</extracomment>
            <translation>niemand liest aus der Pipe</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>unknown option "%1" (see "qor --help" for the options)</source>
            <extracomment>%1 is the option as typed, e.g. "--colour"</extracomment>
            <translation>unbekannte Option „%1“ (die Optionen nennt „qor --help“)</translation>
        </message>
        <message>
            <source>%1 needs a value (see "qor --help")</source>
            <extracomment>%1 is the option as typed, e.g. "--p0"</extracomment>
            <translation>%1 braucht einen Wert (siehe „qor --help“)</translation>
        </message>
        <message>
            <source>Plots a heating curve and lets you tune its two parameters, P0 and P2.</source>
            <extracomment>--help's description of the program</extracomment>
            <translation>Zeichnet eine Heizkurve und lässt ihre beiden Parameter P0 und P2 einstellen.</translation>
        </message>
        <message>
            <source>Qt's own options, such as -platform, -display, -style and -reverse, work as in every Qt program.</source>
            <translation>Die Optionen von Qt selbst, etwa -platform, -display, -style und -reverse, wirken wie in jedem Qt-Programm.</translation>
        </message>
        <message>
            <source>n</source>
            <extracomment>the value name in --help: "--p0 &lt;n&gt;"</extracomment>
            <translation>n</translation>
        </message>
        <message>
            <source>Start with P0 set to &lt;n&gt;, a whole number from 0 to 50 (default: 20).</source>
            <extracomment>--help: the option --p0; keep "&lt;n&gt;" as the value name above</extracomment>
            <translation>Mit P0 = &lt;n&gt; beginnen, eine ganze Zahl von 0 bis 50 (Vorgabe: 20).</translation>
        </message>
        <message>
            <source>Start with P2 set to &lt;n&gt;, a whole number from 0 to 50 (default: 10).</source>
            <extracomment>--help: the option --p2; keep "&lt;n&gt;" as the value name above</extracomment>
            <translation>Mit P2 = &lt;n&gt; beginnen, eine ganze Zahl von 0 bis 50 (Vorgabe: 10).</translation>
        </message>
        <message>
            <source>Write the curve's 61 samples to standard output as the copy key does (tab-separated), and show no window.</source>
            <extracomment>--help: the option --table</extracomment>
            <translation>Die 61 Werte der Kurve wie beim Kopieren (durch Tabulatoren getrennt) in die Standardausgabe schreiben, ohne Fenster.</translation>
        </message>
        <message>
            <source>Write the chart as the window shows it at the start to &lt;file&gt;, and show no window: PNG, SVG or PDF by the file's extension, or the table as .tsv or .csv. "-" writes a PNG to standard output.</source>
            <extracomment>--help: the option --export; "&lt;file&gt;" as the value name below</extracomment>
            <translation>Das Diagramm, wie das Fenster es beim Start zeigt, in &lt;Datei&gt; schreiben, ohne Fenster: PNG, SVG oder PDF nach der Endung der Datei, oder die Tabelle als .tsv oder .csv. „-“ schreibt ein PNG in die Standardausgabe.</translation>
        </message>
        <message>
            <source>file</source>
            <extracomment>the value name in --help: "--export &lt;file&gt;"</extracomment>
            <translation>Datei</translation>
        </message>
        <message>
            <source>The exported chart's size in pixels, each from 1 to 20000 (default: as in the window).</source>
            <extracomment>--help: the option --size</extracomment>
            <translation>Größe des exportierten Diagramms in Pixeln, je 1 bis 20000 (Vorgabe: wie im Fenster).</translation>
        </message>
        <message>
            <source>WxH</source>
            <extracomment>the value name in --help: "--size &lt;WxH&gt;", width x height</extracomment>
            <translation>BxH</translation>
        </message>
        <message>
            <source>unexpected argument "%1" (see "qor --help")</source>
            <extracomment>%1 is a word on the command line that is no option, e.g. "foo"</extracomment>
            <translation>unerwartetes Argument „%1“ (siehe „qor --help“)</translation>
        </message>
        <message>
            <source>%1 takes a whole number from 0 to 50, not "%2"</source>
            <extracomment>%1 is the option ("--p0"), %2 the value given</extracomment>
            <translation>%1 erwartet eine ganze Zahl von 0 bis 50, nicht „%2“</translation>
        </message>
        <message>
            <source>--table and --export can't be used together</source>
            <extracomment>an error: both options were given; keep the option names</extracomment>
            <translation>--table und --export gehen nicht zusammen</translation>
        </message>
        <message>
            <source>--size works only with --export</source>
            <extracomment>an error: --size was given without --export; keep the option names</extracomment>
            <translation>--size wirkt nur mit --export</translation>
        </message>
        <message>
            <source>--size takes a width and a height in pixels, each from 1 to 20000, such as 800x600, not "%1"</source>
            <extracomment>%1 is the value given</extracomment>
            <translation>--size erwartet Breite und Höhe in Pixeln, je 1 bis 20000, etwa 800x600, nicht „%1“</translation>
        </message>
        <message>
            <source>cannot tell the type of "%1": its name must end in .png, .svg, .pdf, .tsv or .csv</source>
            <extracomment>%1 is the file name given</extracomment>
            <translation>der Typ von „%1“ ist unklar: der Name muss auf .png, .svg, .pdf, .tsv oder .csv enden</translation>
        </message>
        <message>
            <source>Qt's own options (see the Qt documentation):</source>
            <extracomment>--help-all: the heading of the list of Qt's own options</extracomment>
            <translation>Die Optionen von Qt selbst (siehe die Dokumentation von Qt):</translation>
        </message>
        <message>
            <source>--export takes a file name in UTF-8, not %1</source>
            <extracomment>%1 is the file name given, in quotes, bytes that are no text written as �</extracomment>
            <translation>--export nimmt einen Dateinamen in UTF-8, nicht %1</translation>
        </message>
    </context>
    <context>
        <name>SaveAndPrint</name>
        <message>
            <source>PNG image (*.png)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <source>SVG image (*.svg)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>SVG-Bild (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>PDF-Dokument (*.pdf)</translation>
        </message>
        <message>
            <source>Table, tab-separated (*.tsv)</source>
            <extracomment>a file type in the save dialog: the table as the copy key puts it on the clipboard</extracomment>
            <translation>Tabelle, durch Tabulatoren getrennt (*.tsv)</translation>
        </message>
        <message>
            <source>Table, comma-separated (*.csv)</source>
            <extracomment>a file type in the save dialog: the table for spreadsheets and scripts</extracomment>
            <translation>Tabelle, durch Kommas getrennt (*.csv)</translation>
        </message>
        <message>
            <source>Save the Curve</source>
            <extracomment>the title of the save dialog</extracomment>
            <translation>Kurve speichern</translation>
        </message>
        <message>
            <source>The curve was not saved.</source>
            <extracomment>a message box after a failed save; the reason follows below it</extracomment>
            <translation>Die Kurve wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>P0=%1, P2=%2, %3</source>
            <extracomment>the line above a printed chart: P0, P2, and the date, e.g. "P0=20, P2=10, 12 December 2026"</extracomment>
            <translation>P0=%1, P2=%2, %3</translation>
        </message>
        <message>
            <source>&amp;Save…</source>
            <extracomment>the window's command (and context menu item) that saves the chart or its table to a file</extracomment>
            <translation>&amp;Speichern …</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <extracomment>the window's command (and context menu item) that prints the chart</extracomment>
            <translation>&amp;Drucken …</translation>
        </message>
        <message>
            <source>The curve was not printed.</source>
            <extracomment>a message box after a failed print; the reason follows below it</extracomment>
            <translation>Die Kurve wurde nicht gedruckt.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <extracomment>why the curve was not printed</extracomment>
            <translation>Der Drucker ließ sich nicht starten.</translation>
        </message>
        <message>
            <source>The printer failed while printing.</source>
            <extracomment>why the curve was not printed</extracomment>
            <translation>Der Drucker ist beim Drucken gescheitert.</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <extracomment>said by a screen reader after a save: the file's name, &quot;Saved curve.csv&quot;</extracomment>
            <translation>Gespeichert: %1</translation>
        </message>
        <message>
            <source>Not saved: %1</source>
            <extracomment>said by a screen reader after a failed save; %1 the reason</extracomment>
            <translation>Nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>Curve printed</source>
            <extracomment>said by a screen reader once the chart went to the printer</extracomment>
            <translation>Kurve gedruckt</translation>
        </message>
        <message>
            <source>Not printed completely</source>
            <extracomment>said by a screen reader when the printer failed while printing</extracomment>
            <translation>Nicht vollständig gedruckt</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>the printed line with the kept curve: &quot;P0=23, P2=10, 12 December 2026; kept: P0=20, P2=10&quot;</extracomment>
            <translation>%1; %2</translation>
        </message>
    </context>
    <context>
        <name>ViewActions</name>
        <message>
            <source>Tul %1 to %2, Tko %3 to %4</source>
            <extracomment>the chart's view for a screen reader: outdoor (Tul) and circuit (Tko) temperature ranges, &quot;Tul −27.5 to 7.5, Tko 25 to 75&quot;; Tul and Tko as speech says them (ru: Тул, Тко)</extracomment>
            <translation>Tul %1 bis %2, Tko %3 bis %4</translation>
        </message>
        <message>
            <source>View restored</source>
            <extracomment>said after Home put the chart's axes back as set</extracomment>
            <translation>Ansicht zurückgesetzt</translation>
        </message>
        <message>
            <source>Zoomed in: %1</source>
            <extracomment>said after a zoom in by key; %1 the view, &quot;Tul −27.5 to 7.5, Tko 25 to 75&quot;</extracomment>
            <translation>Vergrößert: %1</translation>
        </message>
        <message>
            <source>Zoomed out: %1</source>
            <extracomment>said after a zoom out by key; %1 the view</extracomment>
            <translation>Verkleinert: %1</translation>
        </message>
        <message>
            <source>Moved: %1</source>
            <extracomment>said after the chart's view was moved by a key; %1 the view</extracomment>
            <translation>Verschoben: %1</translation>
        </message>
    </context>
    <context>
        <name>TuningHistory</name>
        <message>
            <source>&amp;Undo</source>
            <extracomment>menu entry while there is nothing to undo; otherwise &quot;&amp;Undo raise P0&quot;</extracomment>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <extracomment>menu entry while there is nothing to redo; otherwise &quot;R&amp;edo raise P0&quot;</extracomment>
            <translation>Wieder&amp;holen</translation>
        </message>
        <message>
            <source>raise P0</source>
            <extracomment>an undo step: presses of P0&apos;s &gt;&gt; (the menu says &quot;Undo raise P0&quot;)</extracomment>
            <translation>P0 erhöhen</translation>
        </message>
        <message>
            <source>lower P0</source>
            <extracomment>an undo step: presses of P0&apos;s &lt;&lt;</extracomment>
            <translation>P0 senken</translation>
        </message>
        <message>
            <source>raise P2</source>
            <extracomment>an undo step: presses of P2&apos;s &gt;&gt;</extracomment>
            <translation>P2 erhöhen</translation>
        </message>
        <message>
            <source>lower P2</source>
            <extracomment>an undo step: presses of P2&apos;s &lt;&lt;</extracomment>
            <translation>P2 senken</translation>
        </message>
        <message>
            <source>set P0 %1, P2 %2</source>
            <extracomment>an undo step that set both parameters, &quot;set P0 23, P2 14&quot;</extracomment>
            <translation>P0 %1, P2 %2 setzen</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <extracomment>the Undo entry with the step it undoes, &quot;&amp;Undo raise P0&quot;</extracomment>
            <translation>&amp;Rückgängig: %1</translation>
        </message>
        <message>
            <source>R&amp;edo %1</source>
            <extracomment>the Redo entry with the step it takes again, &quot;R&amp;edo raise P0&quot;</extracomment>
            <translation>Wieder&amp;holen: %1</translation>
        </message>
    </context>
    <context>
        <name>TypeValuesDialog</name>
        <message>
            <source>&amp;Type P0 and P2…</source>
            <extracomment>menu entry: opens a small dialog to type P0 and P2, as read off a controller</extracomment>
            <translation>P0 und P2 ei&amp;ngeben …</translation>
        </message>
        <message>
            <source>P0 and P2</source>
            <extracomment>title of the small dialog where P0 and P2 are typed</extracomment>
            <translation>P0 und P2</translation>
        </message>
        <message>
            <source>P&amp;0 (0…50):</source>
            <extracomment>the field of P0, 0 to 50</extracomment>
            <translation>P&amp;0 (0…50):</translation>
        </message>
        <message>
            <source>P&amp;2 (0…50):</source>
            <extracomment>the field of P2, 0 to 50</extracomment>
            <translation>P&amp;2 (0…50):</translation>
        </message>
        <message>
            <source>typed values</source>
            <extracomment>an undo step: P0 and P2 typed in, &quot;Undo typed values&quot;</extracomment>
            <translation>eingegebene Werte</translation>
        </message>
        <message>
            <source>Enter %1.</source>
            <extracomment>why OK is disabled in the dialog where P0 and P2 are typed; %1 is P0 or P2</extracomment>
            <translation>%1 eingeben.</translation>
        </message>
        <message>
            <source>%1 must be a whole number.</source>
            <extracomment>why OK is disabled: "P0 must be a whole number." (20.5 is refused, not rounded)</extracomment>
            <translation>%1 muss eine ganze Zahl sein.</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3.</source>
            <extracomment>why OK is disabled: "P0 must be from 0 to 50." (51 is refused, not cut to 5)</extracomment>
            <translation>%1 muss zwischen %2 und %3 liegen.</translation>
        </message>
    </context>
</TS>
