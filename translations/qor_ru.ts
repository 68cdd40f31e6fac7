<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>StartupWatch</name>
    <message>
        <source>%1 (from -display)</source>
        <extracomment>%1 is the X display&apos;s name in quotes, given on the command line after -display</extracomment>
        <translation>%1 (из -display)</translation>
    </message>
    <message>
        <source>%1 (WAYLAND_DISPLAY not set)</source>
        <extracomment>%1 is the name Qt uses when WAYLAND_DISPLAY is not set, in quotes</extracomment>
        <translation>%1 (WAYLAND_DISPLAY не задан)</translation>
    </message>
    <message>
        <source>the X display %1</source>
        <extracomment>%1 is the display&apos;s name in quotes and where it came from, e.g. &quot;:0&quot; (DISPLAY)</extracomment>
        <translation>X-дисплею %1</translation>
    </message>
    <message>
        <source>the Wayland compositor %1</source>
        <extracomment>%1 is the compositor&apos;s name in quotes and where it came from, e.g. &quot;wayland-0&quot; (WAYLAND_DISPLAY)</extracomment>
        <translation>Wayland-композитору %1</translation>
    </message>
    <message>
        <source>the Qt platform %1</source>
        <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. &quot;eglfs&quot;</extracomment>
        <translation>Qt-платформе %1</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin %1</source>
        <extracomment>%1 is the name of the Qt platform plugin asked for, in quotes</extracomment>
        <translation>нет Qt-плагина платформы %1</translation>
    </message>
    <message>
        <source> (available: %1)</source>
        <extracomment>%1 lists the names of the platform plugins there are</extracomment>
        <translation> (имеются: %1)</translation>
    </message>
    <message>
        <source>cannot open an X display: DISPLAY is not set (platform xcb)</source>
        <translation>не удаётся открыть X-дисплей: DISPLAY не задан (платформа xcb)</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>%1 is the display&apos;s name in quotes and where it came from, e.g. &quot;:0&quot; (DISPLAY)</extracomment>
        <translation>не удаётся открыть X-дисплей %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor %1</source>
        <extracomment>%1 is the compositor&apos;s name in quotes and where it came from, e.g. &quot;wayland-0&quot; (WAYLAND_DISPLAY)</extracomment>
        <translation>не удаётся подключиться к Wayland-композитору %1</translation>
    </message>
    <message>
        <source>the Qt platform %1 could not start</source>
        <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. &quot;eglfs&quot;</extracomment>
        <translation>Qt-платформа %1 не смогла запуститься</translation>
    </message>
    <message>
        <source>start-up ended early while connecting to %1</source>
        <extracomment>%1 says what it was connecting to, e.g. the X display &quot;:0&quot; (DISPLAY)</extracomment>
        <translation>запуск прервался при подключении к %1</translation>
    </message>
    <message>
        <source>Qt crashed (%1) while connecting to %2</source>
        <extracomment>%1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display &quot;:0&quot; (DISPLAY)</extracomment>
        <translation>Qt аварийно завершилась (%1) при подключении к %2</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 cannot make a usable window: the scale must be a number of at least %2</source>
        <extracomment>%1 is the value of QT_SCALE_FACTOR in quotes; %2 is the smallest scale allowed</extracomment>
        <translation>при QT_SCALE_FACTOR=%1 окно непригодно: масштаб должен быть числом не меньше %2</translation>
    </message>
    <message>
        <source>the Qt platform %1 has no screen to show the window on</source>
        <extracomment>%1 is the name of a Qt platform plugin in quotes</extracomment>
        <translation>у Qt-платформы %1 нет экрана, на котором можно показать окно</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth of %1 bits is not supported (QOR needs %2 or more; platform %3)</source>
        <extracomment>%1 and %2 are numbers of bits per pixel; %3 is the name of a Qt platform plugin in quotes</extracomment>
        <translation>глубина цвета дисплея %1 бит не поддерживается (QOR нужно не меньше %2; платформа %3)</translation>
    </message>
    <message>
        <source>a scale of %1 (%2) cannot make a usable window: the screen holds %3×%4 pixels at that scale, a window needs %5×%6, and the scale at least %7</source>
        <extracomment>%1 is the scale (screen pixels per window pixel); %2 says where it came from (settings, or the display); %3×%4 is the screen&apos;s size at that scale; %5×%6 the least a window needs; %7 the smallest scale</extracomment>
        <translation>при масштабе %1 (%2) окно непригодно: экран при таком масштабе вмещает %3×%4 пикселей, окну нужно %5×%6, а масштаб — не меньше %7</translation>
    </message>
    <message>
        <source>the display&apos;s own</source>
        <translation>заданном дисплеем</translation>
    </message>
    <message>
        <source>no display: set DISPLAY (X11) or WAYLAND_DISPLAY to show the window</source>
        <translation>нет дисплея: задайте DISPLAY (X11) или WAYLAND_DISPLAY, чтобы показать окно</translation>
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
<context>
    <name>outsideclose</name>
    <message>
        <source>the window was closed by another program, which cut its connection to the X display %1 (as xkill does)</source>
        <extracomment>%1 is the X display&apos;s name in quotes and where it came from, e.g. &quot;:0&quot; (DISPLAY)</extracomment>
        <translation>окно закрыто другой программой, которая разорвала его соединение с X-дисплеем %1 (как делает xkill)</translation>
    </message>
</context>
</TS>
