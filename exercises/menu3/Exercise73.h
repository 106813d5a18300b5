#pragma once

#include "exercises/menu3/PlaceValueFlow.h"

// Exercise 73, "Écrire sous la forme d'une fraction décimale": a number stated by its place
// values, one line per non-zero digit, written as one decimal fraction.
namespace ex73 {

// One line per non-zero digit, in place order ("7 millièmes", "1 unité").
QStringList phrases(const placevalue::Digits& digits);

}  // namespace ex73

class Exercise73 : public PlaceValueFlow {
    Q_OBJECT
public:
    using PlaceValueFlow::PlaceValueFlow;

    // The statement's lines for the question on show, shuffled.
    QStringList setPhrase73();

protected:
    QString panelName() const override { return QStringLiteral("Menu73"); }
    View* makeActivity() override;
    void askQuestion() override { setQuestion73(); }

private:
    void setQuestion73();
};
