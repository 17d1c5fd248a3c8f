/*
 * Lists the numbers of the serial ports named COM followed by a positive number, as texts.
 */
#include "platform/QtSerialPorts.h"

#include <QSerialPortInfo>
#include <set>

namespace lumicor {

QStringList QtSerialPorts::portNumbers()
{
    // A set drops duplicates and sorts numerically, so COM10 comes after COM2 rather than before
    // it as in name order.
    std::set<int> numbers;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        const QString name = port.portName();
        if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int number = name.mid(3).toInt(&ok);
        if (ok && number > 0)
            numbers.insert(number);
    }
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

}  // namespace lumicor
