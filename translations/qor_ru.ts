<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChartFile</name>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <extracomment>%1 x %2: the picture&apos;s width and height</extracomment>
        <translation>недостаточно памяти для изображения %1 × %2 пикселей</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;</extracomment>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &quot;%1&quot; (see &quot;qor --help&quot; for the options)</source>
        <extracomment>%1 is the option as typed, e.g. &quot;--colour&quot;</extracomment>
        <translation>неизвестный параметр «%1» (список параметров: «qor --help»)</translation>
    </message>
    <message>
        <source>%1 needs a value (see &quot;qor --help&quot;)</source>
        <extracomment>%1 is the option as typed, e.g. &quot;--p0&quot;</extracomment>
        <translation>для %1 нужно значение (см. «qor --help»)</translation>
    </message>
    <message>
        <source>Plots a heating curve and lets you tune its two parameters, P0 and P2.</source>
        <extracomment>--help&apos;s description of the program</extracomment>
        <translation>Строит кривую отопления и позволяет настроить два её параметра, P0 и P2.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display, -style and -reverse, work as in every Qt program.</source>
        <translation>Собственные параметры Qt, например -platform, -display, -style и -reverse, работают как в любой программе на Qt.</translation>
    </message>
    <message>
        <source>n</source>
        <extracomment>the value name in --help: &quot;--p0 &lt;n&gt;&quot;</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Start with P0 set to &lt;n&gt;, a whole number from 0 to 50 (default: 20).</source>
        <extracomment>--help: the option --p0; keep &quot;&lt;n&gt;&quot; as the value name above</extracomment>
        <translation>Начальное значение P0: &lt;n&gt;, целое число от 0 до 50 (по умолчанию 20).</translation>
    </message>
    <message>
        <source>Start with P2 set to &lt;n&gt;, a whole number from 0 to 50 (default: 10).</source>
        <extracomment>--help: the option --p2; keep &quot;&lt;n&gt;&quot; as the value name above</extracomment>
        <translation>Начальное значение P2: &lt;n&gt;, целое число от 0 до 50 (по умолчанию 10).</translation>
    </message>
    <message>
        <source>Write the curve&apos;s 61 samples to standard output as the copy key does (tab-separated), and show no window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Вывести 61 точку кривой в стандартный вывод, как при копировании (через табуляцию), без окна.</translation>
    </message>
    <message>
        <source>Write the chart as the window shows it at the start to &lt;file&gt;, and show no window: PNG, SVG or PDF by the file&apos;s extension, or the table as .tsv or .csv. &quot;-&quot; writes a PNG to standard output.</source>
        <extracomment>--help: the option --export; &quot;&lt;file&gt;&quot; as the value name below</extracomment>
        <translation>Записать график, каким окно показывает его при запуске, в &lt;файл&gt;, без окна: PNG, SVG или PDF по расширению файла либо таблицу как .tsv или .csv. «-» выводит PNG в стандартный вывод.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value name in --help: &quot;--export &lt;file&gt;&quot;</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>The exported chart&apos;s size in pixels, each from 1 to 20000 (default: as in the window).</source>
        <extracomment>--help: the option --size</extracomment>
        <translation>Размер экспортируемого графика в пикселях, каждый от 1 до 20000 (по умолчанию как в окне).</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>the value name in --help: &quot;--size &lt;WxH&gt;&quot;, width x height</extracomment>
        <translation>ШxВ</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see &quot;qor --help&quot;)</source>
        <extracomment>%1 is a word on the command line that is no option, e.g. &quot;foo&quot;</extracomment>
        <translation>лишний аргумент «%1» (см. «qor --help»)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 0 to 50, not &quot;%2&quot;</source>
        <extracomment>%1 is the option (&quot;--p0&quot;), %2 the value given</extracomment>
        <translation>%1 принимает целое число от 0 до 50, а не «%2»</translation>
    </message>
    <message>
        <source>--table and --export can&apos;t be used together</source>
        <extracomment>an error: both options were given; keep the option names</extracomment>
        <translation>--table и --export нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--size works only with --export</source>
        <extracomment>an error: --size was given without --export; keep the option names</extracomment>
        <translation>--size действует только вместе с --export</translation>
    </message>
    <message>
        <source>--size takes a width and a height in pixels, each from 1 to 20000, such as 800x600, not &quot;%1&quot;</source>
        <extracomment>%1 is the value given</extracomment>
        <translation>--size принимает ширину и высоту в пикселях, каждую от 1 до 20000, например 800x600, а не «%1»</translation>
    </message>
    <message>
        <source>cannot tell the type of &quot;%1&quot;: its name must end in .png, .svg, .pdf, .tsv or .csv</source>
        <extracomment>%1 is the file name given</extracomment>
        <translation>непонятен тип «%1»: имя должно оканчиваться на .png, .svg, .pdf, .tsv или .csv</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, e.g. &quot;No space left on device&quot;</extracomment>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (see the Qt documentation):</source>
        <extracomment>--help-all: the heading of the list of Qt&apos;s own options</extracomment>
        <translation>Собственные параметры Qt (см. документацию Qt):</translation>
    </message>
</context>
<context>
    <name>SaveAndPrint</name>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a file type in the save dialog</extracomment>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>a file type in the save dialog</extracomment>
        <translation>Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a file type in the save dialog</extracomment>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Table, tab-separated (*.tsv)</source>
        <extracomment>a file type in the save dialog: the table as the copy key puts it on the clipboard</extracomment>
        <translation>Таблица с разделителями-табуляциями (*.tsv)</translation>
    </message>
    <message>
        <source>Table, comma-separated (*.csv)</source>
        <extracomment>a file type in the save dialog: the table for spreadsheets and scripts</extracomment>
        <translation>Таблица с разделителями-запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Save the Curve</source>
        <extracomment>the title of the save dialog</extracomment>
        <translation>Сохранение кривой</translation>
    </message>
    <message>
        <source>The curve was not saved.</source>
        <extracomment>a message box after a failed save; the reason follows below it</extracomment>
        <translation>Кривая не сохранена.</translation>
    </message>
    <message>
        <source>The curve was not printed: the printer could not be started.</source>
        <extracomment>a message box when printing could not begin</extracomment>
        <translation>Кривая не напечатана: не удалось запустить принтер.</translation>
    </message>
    <message>
        <source>P0=%1, P2=%2, %3</source>
        <extracomment>the line above a printed chart: P0, P2, and the date, e.g. &quot;P0=20, P2=10, 12 December 2026&quot;</extracomment>
        <translation>P0=%1, P2=%2, %3</translation>
    </message>
    <message>
        <source>The curve was not printed completely.</source>
        <extracomment>a message box when the printer failed while printing</extracomment>
        <translation>Кривая напечатана не полностью.</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>the window&apos;s command (and context menu item) that saves the chart or its table to a file</extracomment>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>the window&apos;s command (and context menu item) that prints the chart</extracomment>
        <translation>&amp;Печать…</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
        <translation>%1 %2 при %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 from %3 %4 to %5</source>
        <comment>a level run: Тко 95 from Тул −40 to −5</comment>
        <translation>%1 %2 от %3 %4 до %5</translation>
    </message>
    <message>
        <source>then %1 %2 up to %3 %4</source>
        <comment>a level run after a slope: then Тко 1 up to Тул 20</comment>
        <translation>затем %1 %2 до %3 %4</translation>
    </message>
    <message>
        <source>then falling to %1 at %2 %3</source>
        <comment>then falling to 20 at Тул 20</comment>
        <translation>затем снижается до %1 при %2 %3</translation>
    </message>
    <message>
        <source>then rising to %1 at %2 %3</source>
        <comment>then rising to 60 at Тул 20</comment>
        <translation>затем растёт до %1 при %2 %3</translation>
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
        <translation>Уменьшить P0</translation>
    </message>
    <message>
        <source>Lowers P0 by one, down to 0, and redraws the curve</source>
        <translation>Уменьшает P0 на единицу, но не ниже 0, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Raise P0</source>
        <translation>Увеличить P0</translation>
    </message>
    <message>
        <source>Raises P0 by one, up to 50, and redraws the curve</source>
        <translation>Увеличивает P0 на единицу, но не выше 50, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Raise P2</source>
        <translation>Увеличить P2</translation>
    </message>
    <message>
        <source>Raises P2 by one, up to 50, and redraws the curve</source>
        <translation>Увеличивает P2 на единицу, но не выше 50, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Lower P2</source>
        <translation>Уменьшить P2</translation>
    </message>
    <message>
        <source>Lowers P2 by one, down to 0, and redraws the curve</source>
        <translation>Уменьшает P2 на единицу, но не ниже 0, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Heating curve chart</source>
        <extracomment>the chart&apos;s name for screen readers</extracomment>
        <translation>График отопительной кривой</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a screen reader&apos;s announcement after a press: the parameter and its new value, &quot;P0 21&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
