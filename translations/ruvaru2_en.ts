<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Координата X приемника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The receiver&apos;s X coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата Y приемника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The receiver&apos;s Y coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата X источника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The source&apos;s X coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата Y источника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The source&apos;s Y coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Скорость системы по оси X, м/с или км/с</source>
        <translation>The system&apos;s velocity along X, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость системы по оси Y, м/с или км/с</source>
        <translation>The system&apos;s velocity along Y, m/s or km/s</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X относительно системы, м/с или км/с</source>
        <translation>The receiver&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y относительно системы, м/с или км/с</source>
        <translation>The receiver&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X относительно системы, м/с или км/с</source>
        <translation>The source&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y относительно системы, м/с или км/с</source>
        <translation>The source&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation> step, s</translation>
    </message>
    <message>
        <source>Шаг численного решения по времени, с</source>
        <translation>The time step of the numerical solution, s</translation>
    </message>
    <message>
        <source>ML, м/см</source>
        <translation>ML, m/cm</translation>
    </message>
    <message>
        <source>Масштаб рисунка ML: метров (или километров) в сантиметре</source>
        <translation>The drawing&apos;s scale ML: metres (or kilometres) to a centimetre</translation>
    </message>
    <message>
        <source>Построить рафик по</source>
        <translation>Plot the graph of</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить№</source>
        <translation>Save no.</translation>
    </message>
    <message>
        <source>Номер рисунка: он сохраняется в файл Ruvaru&lt;номер&gt;.bmp</source>
        <translation>The drawing&apos;s number: it is saved to the file Ruvaru&lt;number&gt;.bmp</translation>
    </message>
    <message>
        <source>T, с =</source>
        <translation>T, s =</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с или км/с</source>
        <translation>The signal&apos;s speed Vs, m/s or km/s</translation>
    </message>
    <message>
        <source>Число шагов NC0 между обновлениями рисунка и полей, шт</source>
        <translation>The number of steps NC0 between updates of the drawing and the fields</translation>
    </message>
    <message>
        <source>№ условного периода=</source>
        <translation>Conditional period no.=</translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation>Set T00, s</translation>
    </message>
    <message>
        <source>Условный период T00, с; для точки «*» — скорость в долях Vs</source>
        <translation>The conditional period T00, s; for the point “*”, the speed as a fraction of Vs</translation>
    </message>
    <message>
        <source>Nv0, шт</source>
        <translation>Nv0</translation>
    </message>
    <message>
        <source>Число колебаний передатчика за условный период Nv0, шт; для точки «*» — отношение частоты приема к частоте передатчика</source>
        <translation>The transmitter&apos;s oscillations in a conditional period, Nv0; for the point “*”, the received frequency over the transmitter&apos;s</translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation>Start experiment</translation>
    </message>
    <message>
        <source>по формуле</source>
        <translation>by the formula of</translation>
    </message>
    <message>
        <source>Эйнштейна</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>NC0 шагов</source>
        <translation>NC0 steps</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>звук</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>свет</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Калькулятор Ruvaru2 </source>
        <translation>Ruvaru2 calculator </translation>
    </message>
    <message>
        <source>Координаты приемника </source>
        <translation>Receiver coordinates </translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>полярные</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation>X2, m</translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation>The source&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation>Y2, m</translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation>The source&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation>X1, m</translation>
    </message>
    <message>
        <source>Координата X приемника, м</source>
        <translation>The receiver&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation>Y1, m</translation>
    </message>
    <message>
        <source>Координата Y приемника, м</source>
        <translation>The receiver&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>R, м</source>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника (полярные координаты), м</source>
        <translation>The distance from the source to the receiver (polar coordinates), m</translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation>Alfa, deg</translation>
    </message>
    <message>
        <source>Направление от источника на приемник, угол от оси X (полярные координаты), град</source>
        <translation>The direction from the source to the receiver, as an angle from the X axis (polar coordinates), deg</translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation>VX2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X, м/с</source>
        <translation>The source&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation>VY2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y, м/с</source>
        <translation>The source&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation>VX1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X, м/с</source>
        <translation>The receiver&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation>VY1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y, м/с</source>
        <translation>The receiver&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation>Vs, m/s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала, м/с</source>
        <translation>The signal&apos;s speed, m/s</translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation>v0, Hz</translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц</source>
        <translation>The transmitter&apos;s frequency v0, Hz</translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation>v1, Hz</translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation>Set coordinates</translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation>Received frequency</translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Duzozize  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation>the source&apos;s and receiver&apos;s coordinates are given for the current time, but Duzozize&apos;s formula allows for the delay in the coordinates, that is, for the signal&apos;s travel time from the source to the receiver, which gives</translation>
    </message>
    <message>
        <source> R, м</source>
        <translation> R, m</translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation> at the signal&apos;s travel time to the receiver,  s</translation>
    </message>
</context>
<context>
    <name>Ruvaru2</name>
    <message>
        <source>Руководство пользователя</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Эффект Доплера: движущиеся источник и приемник</source>
        <translation>The Doppler effect: a moving source and receiver</translation>
    </message>
    <message>
        <source>Копировать отчёт</source>
        <translation>Copy report</translation>
    </message>
    <message>
        <source>ML, м/см</source>
        <translation>ML, m/cm</translation>
    </message>
    <message>
        <source>Ruvaru1</source>
        <translation>Ruvaru1</translation>
    </message>
    <message>
        <source>Ruvaru2</source>
        <translation>Ruvaru2</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Error in the solution</translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation>Error in the calculation</translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation>Error in the report </translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation>The calculated period must not be shorter than the signal&apos;s travel time</translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation>CONTINUE THE EXPERIMENT</translation>
    </message>
    <message>
        <source>Слишком много запусков эксперимента один внутри другого. Сначала нажмите &quot;Остановить&quot;</source>
        <translation>Too many runs of the experiment one inside another. Press &quot;Stop&quot; first</translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - нимер условного периода</source>
        <translation>        1- receiver  2- source  i - number of the conditional period</translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода<byte value="xd"/>
 Tk1(i)- время конца приема сигнала i-го периода<byte value="xd"/>
 Tn1(i)- время при приеме сигнала i-го периода, когда источник <byte value="xd"/>
                     начал передачу сигнала следующего периода<byte value="xd"/>
 Xn2(i)- коорд. источника в начале передачи сигнала i-го периода<byte value="xd"/>
 Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода<byte value="xd"/>
 Xk2(i)- коорд. источника в тот момент времени, когда сигнал от <byte value="xd"/>
                           начала i-го периода достиг приемника<byte value="xd"/>
 Xk1(i)- координата приемника в конце приема сигнала i-го периода<byte value="xd"/>
</source>
        <translation> Tn2(i)- time period i&apos;s signal starts being sent<byte value="xd"/>
 Tk1(i)- time period i&apos;s signal has been received<byte value="xd"/>
 Tn1(i)- time in the reception of period i&apos;s signal when the source <byte value="xd"/>
                     began sending the next period&apos;s signal<byte value="xd"/>
 Xn2(i)- source coord. when period i&apos;s signal starts being sent<byte value="xd"/>
 Xn1(i)- receiver coord. when period i+1&apos;s signal starts being sent<byte value="xd"/>
 Xk2(i)- source coord. at the moment when the signal from the <byte value="xd"/>
                           start of period i reached the receiver<byte value="xd"/>
 Xk1(i)- receiver coordinate at the end of receiving period i&apos;s signal<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation> - angle of the receiver&apos;s velocity to the X axis</translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation> Qn1(i) - angle between the line of sight and the receiver&apos;s velocity </translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation> - angle of the source&apos;s velocity to the X axis</translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation> Qn2(i) - angle between the line of sight and the source&apos;s velocity </translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation>    - conditional period of the oscillations</translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation>     - transmitter frequency </translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation>  - transmitter periods in a conditional period </translation>
    </message>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation>             processing the signals of conditional period no. </translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation> coordinates and times of the source and receiver at the start and end</translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation> line of sight angle at the start of receiving the period = </translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation> angle between the line of sight and the receiver&apos;s velocity Qn1(</translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation> angle between the line of sight and the source&apos;s velocity    Qn2(</translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation> observed conditional period at the receiver and the received frequency </translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation> frequency of the received signal by the chosen formula  </translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation> frequency at the start of the period v1n(</translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation> frequency at the end of the period   v1k(</translation>
    </message>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation>period no.     angle      observed frequency      frequency by formula </translation>
    </message>
    <message>
        <source>Частоты по периодам</source>
        <translation>Frequencies by period</translation>
    </message>
    <message>
        <source>Период i</source>
        <translation>Period i</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>наблюдаемая v(i)</source>
        <translation>observed v(i)</translation>
    </message>
    <message>
        <source>по формуле v1(i)</source>
        <translation>formula v1(i)</translation>
    </message>
    <message>
        <source>точная v_exact</source>
        <translation>exact v_exact</translation>
    </message>
    <message>
        <source>передатчик v0</source>
        <translation>transmitter v0</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>частоты.png</source>
        <translation>frequencies.png</translation>
    </message>
    <message>
        <source>PNG (*.png);;SVG (*.svg)</source>
        <translation>PNG (*.png);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Не удалось сохранить график</source>
        <translation>The plot could not be saved</translation>
    </message>
    <message>
        <source># Ruvaru2: исходные данные опыта</source>
        <translation># Ruvaru2: the experiment&apos;s input data</translation>
    </message>
    <message>
        <source>в поле %1 есть перевод строки, его нельзя записать в файл опыта</source>
        <translation>the field %1 holds a line break, which an experiment file cannot hold</translation>
    </message>
    <message>
        <source>… (%1 байт)</source>
        <translation>… (%1 bytes)</translation>
    </message>
    <message>
        <source>ML,м/см</source>
        <translation>ML,m/cm</translation>
    </message>
    <message>
        <source>ML,км/см</source>
        <translation>ML,km/cm</translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation>Error saving the picture</translation>
    </message>
    <message>
        <source>Ошибка сохранения отчета</source>
        <translation>Error saving the report</translation>
    </message>
    <message>
        <source>Нет устройства вывода звука</source>
        <translation>No sound output device</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP (*.bmp)</source>
        <translation>BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>График частот</source>
        <translation>Frequency plot</translation>
    </message>
    <message>
        <source>Слушать</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save drawing…</translation>
    </message>
    <message>
        <source>Опыт «%1» не открыт, исходные данные не изменены.
%2</source>
        <translation>The experiment “%1” was not opened; the inputs are unchanged.
%2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл опыта «%1»: %2</source>
        <translation>Could not read the experiment file “%1”: %2</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл больше 1 МиБ, такого файла опыта не бывает</source>
        <translation>the file is larger than 1 MiB, which no experiment file is</translation>
    </message>
    <message>
        <source>шаг, с</source>
        <translation>step, s</translation>
    </message>
    <message>
        <source>номер рисунка</source>
        <translation>drawing number</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>NC0, шагов</source>
        <translation>NC0, steps</translation>
    </message>
    <message>
        <source>№ условного периода</source>
        <translation>conditional period no.</translation>
    </message>
    <message>
        <source>T00, с</source>
        <translation>T00, s</translation>
    </message>
    <message>
        <source>Nv0, шт</source>
        <translation>Nv0</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>км/с</source>
        <translation>km/s</translation>
    </message>
    <message>
        <source>точка опыта на графике (*)</source>
        <translation>experimental point on the graph (*)</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Опыт: приемник и источник, их пути и фронты сигнала условных периодов; или график частоты приема по формуле в зависимости от скорости</source>
        <translation>The experiment: the receiver and the source, their paths and the signal fronts of the conditional periods; or the graph of the received frequency by a formula against the speed</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Условия опыта и отчёт о каждом принятом условном периоде</source>
        <translation>The experiment&apos;s conditions and a report on each conditional period received</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Сохранить опыт…</source>
        <translation>Save experiment…</translation>
    </message>
    <message>
        <source>Открыть опыт…</source>
        <translation>Open experiment…</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Initial data</translation>
    </message>
    <message>
        <source>Сохранить опыт</source>
        <translation>Save experiment</translation>
    </message>
    <message>
        <source>Открыть опыт</source>
        <translation>Open experiment</translation>
    </message>
    <message>
        <source>Опыт Ruvaru2 (*.r2s)</source>
        <translation>Ruvaru2 experiment (*.r2s)</translation>
    </message>
    <message>
        <source>Не удалось сохранить опыт в «%1»: %2</source>
        <translation>Could not save the experiment to “%1”: %2</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Темп</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>без задержки</source>
        <translation>no delay</translation>
    </message>
    <message>
        <source>%1 с на период</source>
        <translation>%1 s a period</translation>
    </message>
    <message>
        <source>Темп опыта: %1. F2 - медленнее, F3 - быстрее, P - пауза; выбор и в меню правой кнопки мыши</source>
        <translation>Pace of the experiment: %1. F2 - slower, F3 - faster, P - pause; also in the right-click menu</translation>
    </message>
    <message>
        <source>Формат файла не поддерживается.
Допустимые расширения: </source>
        <translation>The file format is not supported.
Allowed extensions: </translation>
    </message>
    <message>
        <source>Строка %1: «%2» — не строка опыта. Файл опыта содержит только комментарии (#), десятичный разделитель (decimal C), выбор вариантов (click OptionN), флажки (check CheckN, uncheck CheckN) и поля ввода (set TextN текст).</source>
        <translation>Line %1: “%2” is not a line of an experiment. An experiment file holds only comments (#), the decimal separator (decimal C), chosen options (click OptionN), check boxes (check CheckN, uncheck CheckN) and input fields (set TextN text).</translation>
    </message>
    <message>
        <source>Эффект Доплера: численный эксперимент</source>
        <translation>The Doppler effect: a numerical experiment</translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <translation>Conditions of the experiment</translation>
    </message>
    <message>
        <source>Приемник</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Система и сигнал</source>
        <translation>System and signal</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Эйнштейна</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Duzozize</source>
        <translation>Duzozize</translation>
    </message>
    <message>
        <source>Рисунок опыта</source>
        <translation>Drawing of the experiment</translation>
    </message>
    <message>
        <source>Периоды</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Периоды (продолжение)</source>
        <translation>Periods (continued)</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Отчета еще нет: опыт не остановлен.</source>
        <translation>No report yet: the experiment has not been stopped.</translation>
    </message>
    <message>
        <source>стр. </source>
        <translation>page </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Принято условных периодов: </source>
        <translation>Conditional periods received: </translation>
    </message>
    <message>
        <source>Средняя наблюдаемая частота v: </source>
        <translation>Mean observed frequency v: </translation>
    </message>
    <message>
        <source>Средняя частота по формуле v1: </source>
        <translation>Mean formula frequency v1: </translation>
    </message>
    <message>
        <source>Средняя точная частота v_exact: </source>
        <translation>Mean exact frequency v_exact: </translation>
    </message>
    <message>
        <source>Наибольшее расхождение |v - v_exact|: </source>
        <translation>Largest difference |v - v_exact|: </translation>
    </message>
    <message>
        <source>Отношение v / v0 в среднем: </source>
        <translation>Mean ratio v / v0: </translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>v_exact: точная частота для равномерного движения тел; v - v_exact показывает точность численного опыта.</source>
        <translation>v_exact: the exact frequency for the bodies&apos; uniform motion; v - v_exact shows how accurate the numerical experiment is.</translation>
    </message>
    <message>
        <source>м/см</source>
        <translation>m/cm</translation>
    </message>
    <message>
        <source>км/см</source>
        <translation>km/cm</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Отчёт в PDF…</source>
        <translation>Report as PDF…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Отчёт в PDF</source>
        <translation>Report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Ошибка сохранения отчета в PDF</source>
        <translation>Error saving the report as PDF</translation>
    </message>
    <message>
        <source>эта программа не записывает анимацию</source>
        <translation>this program does not record animations</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчет.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Записать анимацию…</source>
        <translation>Record animation…</translation>
    </message>
    <message>
        <source>Остановить запись</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Записать анимацию</source>
        <translation>Record animation</translation>
    </message>
    <message>
        <source>Видео MP4 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>Анимация GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Ошибка записи анимации</source>
        <translation>Error recording the animation</translation>
    </message>
    <message>
        <source>Очистить отчёт</source>
        <translation>Clear report</translation>
    </message>
    <message>
        <source>приемник</source>
        <translation>receiver</translation>
    </message>
    <message>
        <source>источник</source>
        <translation>source</translation>
    </message>
    <message>
        <source>скорость приемника</source>
        <translation>receiver&apos;s velocity</translation>
    </message>
    <message>
        <source>скорость источника</source>
        <translation>source&apos;s velocity</translation>
    </message>
    <message>
        <source>Пока идет опыт, тела перетащить нельзя</source>
        <translation>The bodies cannot be moved while the experiment runs</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Опыт</source>
        <translation>&amp;Experiment</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Язык / Language</translation>
    </message>
    <message>
        <source>Один период</source>
        <translation>One period</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Таблица отчёта</source>
        <translation>Report table</translation>
    </message>
    <message>
        <source>Опыт</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Ещё</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Темп опыта</source>
        <translation>Pace of the experiment</translation>
    </message>
    <message>
        <source>Пауза. P - дальше, F9 - ещё период</source>
        <translation>Paused. P: go on, F9: one more period</translation>
    </message>
    <message>
        <source>Идёт запись: %1</source>
        <translation>Recording: %1</translation>
    </message>
    <message>
        <source>Опыт остановлен. F6 - продолжить, F5 - заново</source>
        <translation>Stopped. F6: continue, F5: start again</translation>
    </message>
    <message>
        <source>Опыт окончен: сигнал не успевает за период. Увеличьте T00</source>
        <translation>Over: the signal takes longer than a period. Raise T00</translation>
    </message>
    <message>
        <source>Ошибка решения: проверьте данные, затем F5</source>
        <translation>Solution error: check the inputs, then F5</translation>
    </message>
    <message>
        <source>Опыт окончен, отчёт напечатан. F5 - заново</source>
        <translation>Over, report printed. F5: start again</translation>
    </message>
    <message>
        <source>%1 не помещается на этом экране: окно вышло бы за его край</source>
        <translation>%1 does not fit this screen: the window would go past its edge</translation>
    </message>
    <message>
        <source>Текст отчёта</source>
        <translation>Report text</translation>
    </message>
    <message>
        <source>Прокрутка отчёта по вертикали</source>
        <translation>Report vertical scroll</translation>
    </message>
    <message>
        <source>Прокрутка отчёта по горизонтали</source>
        <translation>Report horizontal scroll</translation>
    </message>
    <message>
        <source>График по скорости V1 приемника или V2 источника</source>
        <translation>Graph against the receiver&apos;s speed V1 or the source&apos;s V2</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>О программе Ruvaru2</source>
        <translation>About Ruvaru2</translation>
    </message>
    <message>
        <source>Численный эксперимент и формулы эффекта Доплера для движущихся источника и приемника.</source>
        <translation>Numerical experiment and formulas of the Doppler effect for a moving source and receiver.</translation>
    </message>
    <message>
        <source>© 2026 Ruvaru2 developers. Свободная программа; лицензия:</source>
        <translation>© 2026 Ruvaru2 developers. Free software; licence:</translation>
    </message>
    <message>
        <source>Тексты рисунка и отчёта набраны встроенным шрифтом DejaVu Sans © Bitstream, Inc. и авторы DejaVu; лицензия шрифта:</source>
        <translation>The drawing and the report are set in the built-in font DejaVu Sans © Bitstream, Inc. and the DejaVu authors; the font&apos;s licence:</translation>
    </message>
    <message>
        <source>Прокрутка руководства по вертикали</source>
        <translation>Guide vertical scroll</translation>
    </message>
    <message>
        <source>Прокрутка руководства по горизонтали</source>
        <translation>Guide horizontal scroll</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>это канал FIFO, а не обычный файл</source>
        <translation>it is a FIFO, not a regular file</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>это %1 самой программы</source>
        <translation>it is the program&apos;s own %1</translation>
    </message>
    <message>
        <source>у файла есть другие жесткие ссылки (%1), новый файл не был бы виден по ним</source>
        <translation>it has %1 other hard link(s), which a new file would not share</translation>
    </message>
    <message>
        <source>это не имя файла</source>
        <translation>not a file name</translation>
    </message>
    <message>
        <source>его символьная ссылка не ведет к файлу</source>
        <translation>its symbolic link cannot be followed to a file</translation>
    </message>
    <message>
        <source>изображение не удалось закодировать</source>
        <translation>the image could not be encoded</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>стандартный вывод</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>стандартный вывод ошибок</source>
        <translation>standard error</translation>
    </message>
    <message>
        <source>нет такого файла или каталога</source>
        <translation>no such file or directory</translation>
    </message>
    <message>
        <source>доступ запрещен</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не позволена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>это каталог</source>
        <translation>it is a directory</translation>
    </message>
    <message>
        <source>часть пути не является каталогом</source>
        <translation>a part of the path is not a directory</translation>
    </message>
    <message>
        <source>на устройстве не осталось места</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>the file exists</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>слишком много уровней символьных ссылок</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>слишком много открытых файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>слишком много открытых файлов в системе</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>устройство или ресурс заняты</source>
        <translation>device or resource busy</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>text file busy</translation>
    </message>
    <message>
        <source>ссылка между разными устройствами</source>
        <translation>a link across devices</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>нет такого устройства или адреса</source>
        <translation>no such device or address</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>ресурс временно недоступен</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>системная ошибка номер %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>использование: ruvaru2-run [--locale ИМЯ] [--lang ru|en] [--pace С] [--max-steps N]
                           [--trace-drawing | --text] [СЦЕНАРИЙ]
               ruvaru2-run --help | --version
Выполняет СЦЕНАРИЙ (стандартный ввод, если он не задан или задан как &quot;-&quot;) и пишет
его трассу в стандартный вывод.
  --locale ИМЯ     локаль чисел: ru_RU, en_US, de, C ... (по умолчанию локаль пользователя)
  --lang ru|en     язык текстов, которые пишет программа (по умолчанию ru)
  --pace С         секунд видео на условный период для record (по умолчанию 2)
  --max-steps N    закрыть все окна после N циклов событий (по умолчанию 100000000)
  --trace-drawing  трассировать и операции рисования Picture1
  --text           писать то, что читает человек, вместо записей JSON
Код завершения: 0, если сценарий выполнен до конца, 1 при ошибке сценария или
неверных аргументах, 3, если достигнут предел шагов.
</source>
        <translation>usage: ruvaru2-run [--locale NAME] [--lang ru|en] [--pace S] [--max-steps N]
                   [--trace-drawing | --text] [SCRIPT]
       ruvaru2-run --help | --version
Runs SCRIPT (standard input when absent or &quot;-&quot;) and writes its trace to standard output.
  --locale NAME    the number locale: ru_RU, en_US, de, C ... (default: the user&apos;s)
  --lang ru|en     the language of the texts the program writes (default: ru)
  --pace S         seconds of video per conditional period for record (default: 2)
  --max-steps N    close every window after N event pumps (default: 100000000)
  --trace-drawing  also trace the drawing operations of Picture1
  --text           write what a person reads instead of JSON records
Exit status: 0 when the script ran to its end, 1 on a script error or bad arguments,
3 when the step limit was reached.
</translation>
    </message>
    <message>
        <source>использование: ruvaru2 [параметры Qt] [--lang ru|en] [ФАЙЛ.r2s]
               ruvaru2 --help | --version
Обучение эффекту Доплера и его расчет для движущихся источника и приемника.
ФАЙЛ — опыт, сохраненный командой «Сохранить опыт…» или командой save experiment
программы ruvaru2-run; его исходные данные загружаются при запуске.
--lang ru|en: язык интерфейса на этот запуск (по умолчанию последний выбранный
в меню рисунка, иначе ru).
Принимаются и параметры самой Qt: -style ИМЯ, -platform ИМЯ, -reverse, ...
Без дисплея программа пишет об этом одну строку и завершается с кодом 1.
</source>
        <translation>usage: ruvaru2 [Qt options] [--lang ru|en] [FILE.r2s]
       ruvaru2 --help | --version
Teaches and calculates the Doppler effect between a moving source and a moving
receiver. FILE is an experiment saved by &quot;Save experiment…&quot; or by ruvaru2-run&apos;s
save experiment; its inputs are loaded at start.
--lang ru|en: the interface language, for this run (default: the one last
chosen in the drawing&apos;s menu, else ru).
Qt&apos;s own options are taken too: -style NAME, -platform NAME, -reverse, ...
Without a display the program says so in one line and exits with status 1.
</translation>
    </message>
    <message>
        <source>нет дисплея для окон (DISPLAY и WAYLAND_DISPLAY не заданы или недоступны); без дисплея работает ruvaru2-run</source>
        <translation>no display to show windows on (DISPLAY and WAYLAND_DISPLAY are unset or unreachable); ruvaru2-run works without one</translation>
    </message>
    <message>
        <source>звука и анимаций</source>
        <translation>sound and animations</translation>
    </message>
    <message>
        <source>не удалось загрузить модуль ruvaru2 для %1: </source>
        <translation>cannot load ruvaru2&apos;s module for %1: </translation>
    </message>
    <message>
        <source>%1 — не обычный файл</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 не принадлежит ни root, ни владельцу программы</source>
        <translation>%1 belongs to neither root nor the program&apos;s owner</translation>
    </message>
    <message>
        <source>%1 может изменить любой пользователь</source>
        <translation>%1 may be changed by any user</translation>
    </message>
    <message>
        <source>%1 — не модуль этой программы</source>
        <translation>%1 is not this program&apos;s module</translation>
    </message>
    <message>
        <source>Настройки не прочитаны из «%1»: %2. Программа начата с настройками по умолчанию.</source>
        <translation>The settings could not be read from “%1”: %2. The program started with the default settings.</translation>
    </message>
    <message>
        <source>Настройки не сохранены в «%1»: %2.</source>
        <translation>The settings could not be saved to “%1”: %2.</translation>
    </message>
    <message>
        <source>Средняя релятивистская частота v_rel: </source>
        <translation>Mean relativistic frequency v_rel: </translation>
    </message>
    <message>
        <source>не принят</source>
        <translation>not received</translation>
    </message>
    <message>
        <source>v: частота численного опыта; v_exact: точная частота по классическим прибытиям сигнала; v_rel: точная частота с замедлением времени источника и приемника по теории относительности.</source>
        <translation>v: the frequency of the numerical experiment; v_exact: the exact frequency from the classical arrivals of the signal; v_rel: the exact frequency with the time dilation of source and receiver that relativity gives.</translation>
    </message>
    <message>
        <source>релятивистская v_rel</source>
        <translation>relativistic v_rel</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>файл изменился, пока его сохраняли</source>
        <translation>the file changed while it was being saved</translation>
    </message>
    <message>
        <source>файл принадлежит другому пользователю, которого новый файл не сохранил бы владельцем</source>
        <translation>it belongs to another user, whom a new file would not keep as its owner</translation>
    </message>
    <message>
        <source>слишком много сохранений одновременно</source>
        <translation>too many saves at once</translation>
    </message>
    <message>
        <source>его расширенный атрибут %1 не удается сохранить: %2</source>
        <translation>its extended attribute %1 cannot be kept: %2</translation>
    </message>
    <message>
        <source>файл больше 1 МиБ</source>
        <translation>the file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
</TS>
