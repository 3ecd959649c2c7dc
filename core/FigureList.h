#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// A graphic set declares its figures once: GraphNum names (without ".bmp") in ZukeiList, each in
// a slot of 8 half-width units, padded with blanks or cut.
constexpr int kMaxFigures = 30;
constexpr int kFigureNameSlot = 8;

// Name k (from 1) of the list, trailing blanks removed.
QString FigureListName(const QString& zukeiList, int k);

// Names 1..count from the list (element 0 is figure 1).
QStringList UnpackFigureList(const QString& zukeiList, int count);

// A name in its 8-unit slot.
QString FigureListSlot(const QString& name);

// The list of the given names.
QString PackFigureList(const QStringList& names);

// A graphic question's Mochibyo is figure number x 1000 + seconds.
inline int FigureOfSeconds(int mochibyo) {
    return mochibyo / 1000;
}
inline int SecondsPart(int mochibyo) {
    return mochibyo - FigureOfSeconds(mochibyo) * 1000;
}
// The Mochibyo of a question on a figure. Seconds are held within 0..999: more would move the
// question onto another figure.
qint16 FigureSeconds(int figure, double seconds);

} // namespace core
