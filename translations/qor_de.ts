<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartFile</name>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <extracomment>%1 x %2: the picture&apos;s width and height</extracomment>
        <translation>es ist nicht genug Speicher für ein Bild von %1 × %2 Pixeln frei</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;</extracomment>
        <translation>kann „%1“ nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see &quot;qor --help&quot; for the options)</source>
        <extracomment>%1 is the option as typed, e.g. &quot;--colour&quot;</extracomment>
        <translation>unbekannte Option „%1“ (die Optionen nennt „qor --help“)</translation>
    </message>
    <message>
        <source>%1 needs a value (see &quot;qor --help&quot;)</source>
        <extracomment>%1 is the option as typed, e.g. &quot;--p0&quot;</extracomment>
        <translation>%1 braucht einen Wert (siehe „qor --help“)</translation>
    </message>
    <message>
        <source>Plots a heating curve and lets you tune its two parameters, P0 and P2.</source>
        <extracomment>--help&apos;s description of the program</extracomment>
        <translation>Zeichnet eine Heizkurve und lässt ihre beiden Parameter P0 und P2 einstellen.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, work as in every Qt program.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform, -display, -style und -reverse, wirken wie in jedem Qt-Programm.</translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>the value name in --help: &quot;--p0 &lt;n&gt;&quot;</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Start with P0 set to &lt;n&gt;, a whole number from 0 to 50 (default: 20).</source>
        <extracomment>--help: the option --p0; keep &quot;&lt;n&gt;&quot; as the value name above</extracomment>
        <translation>Mit P0 = &lt;n&gt; beginnen, eine ganze Zahl von 0 bis 50 (Vorgabe: 20).</translation>
    </message>
    <message>
        <source>Start with P2 set to &lt;n&gt;, a whole number from 0 to 50 (default: 10).</source>
        <extracomment>--help: the option --p2; keep &quot;&lt;n&gt;&quot; as the value name above</extracomment>
        <translation>Mit P2 = &lt;n&gt; beginnen, eine ganze Zahl von 0 bis 50 (Vorgabe: 10).</translation>
    </message>
    <message>
        <source>Write the curve&apos;s 61 samples to standard output as the copy key does (tab-separated), and show no window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Die 61 Werte der Kurve wie beim Kopieren (durch Tabulatoren getrennt) in die Standardausgabe schreiben, ohne Fenster.</translation>
    </message>
    <message>
        <source>Write the chart as the window shows it at the start to &lt;file&gt;, and show no window: PNG, SVG or PDF by the file&apos;s extension, or the table as .tsv or .csv. &quot;-&quot; writes a PNG to standard output.</source>
        <extracomment>--help: the option --export; &quot;&lt;file&gt;&quot; as the value name below</extracomment>
        <translation>Das Diagramm, wie das Fenster es beim Start zeigt, in &lt;Datei&gt; schreiben, ohne Fenster: PNG, SVG oder PDF nach der Endung der Datei, oder die Tabelle als .tsv oder .csv. „-“ schreibt ein PNG in die Standardausgabe.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value name in --help: &quot;--export &lt;file&gt;&quot;</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The exported chart&apos;s size in pixels, each from 1 to 20000 (default: as in the window).</source>
        <extracomment>--help: the option --size</extracomment>
        <translation>Größe des exportierten Diagramms in Pixeln, je 1 bis 20000 (Vorgabe: wie im Fenster).</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>the value name in --help: &quot;--size &lt;WxH&gt;&quot;, width x height</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see &quot;qor --help&quot;)</source>
        <extracomment>%1 is a word on the command line that is no option, e.g. &quot;foo&quot;</extracomment>
        <translation>unerwartetes Argument „%1“ (siehe „qor --help“)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 to 50, not &quot;%2&quot;</source>
        <extracomment>%1 is the option (&quot;--p0&quot;), %2 the value given</extracomment>
        <translation>%1 erwartet eine ganze Zahl von 0 bis 50, nicht „%2“</translation>
    </message>
    <message>
        <source>--table and --export can&apos;t be used together</source>
        <extracomment>an error: both options were given; keep the option names</extracomment>
        <translation>--table und --export gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--size works only with --export</source>
        <extracomment>an error: --size was given without --export; keep the option names</extracomment>
        <translation>--size wirkt nur mit --export</translation>
    </message>
    <message>
        <source>--size takes a width and a height in pixels, each from 1 to 20000, such as 800x600, not &quot;%1&quot;</source>
        <extracomment>%1 is the value given</extracomment>
        <translation>--size erwartet Breite und Höhe in Pixeln, je 1 bis 20000, etwa 800x600, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot tell the type of &quot;%1&quot;: its name must end in .png, .svg, .pdf, .tsv or .csv</source>
        <extracomment>%1 is the file name given</extracomment>
        <translation>der Typ von „%1“ ist unklar: der Name muss auf .png, .svg, .pdf, .tsv oder .csv enden</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;No space left on device&quot;</extracomment>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (see the Qt documentation):</source>
        <extracomment>--help-all: the heading of the list of Qt&apos;s own options</extracomment>
        <translation>Die Optionen von Qt selbst (siehe die Dokumentation von Qt):</translation>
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
        <source>The curve was not printed: the printer could not be started.</source>
        <extracomment>a message box when printing could not begin</extracomment>
        <translation>Die Kurve wurde nicht gedruckt: der Drucker ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>P0=%1, P2=%2, %3</source>
        <extracomment>the line above a printed chart: P0, P2, and the date, e.g. &quot;P0=20, P2=10, 12 December 2026&quot;</extracomment>
        <translation>P0=%1, P2=%2, %3</translation>
    </message>
    <message>
        <source>The curve was not printed completely.</source>
        <extracomment>a message box when the printer failed while printing</extracomment>
        <translation>Die Kurve wurde nicht vollständig gedruckt.</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>the window&apos;s command (and context menu item) that saves the chart or its table to a file</extracomment>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>the window&apos;s command (and context menu item) that prints the chart</extracomment>
        <translation>&amp;Drucken …</translation>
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
        <extracomment>Tooltip of the sample under the mouse: %1 = %2 is the Y axis&apos; title and value(s), %4 = %5 the X axis&apos; title and value; %3 is the unit with its leading space, or nothing.</extracomment>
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
        <comment>joins the parts of a curve&apos;s description</comment>
        <translation>, </translation>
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
        <translation>Verringert P0 um eins, bis hinab auf 0, und zeichnet die Kurve neu</translation>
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
        <translation>Verringert P2 um eins, bis hinab auf 0, und zeichnet die Kurve neu</translation>
    </message>
    <message>
        <source>Heating curve chart</source>
        <extracomment>the chart&apos;s name for screen readers</extracomment>
        <translation>Diagramm der Heizkurve</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a screen reader&apos;s announcement after a press: the parameter and its new value, &quot;P0 21&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
