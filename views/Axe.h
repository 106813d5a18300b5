#pragma once

#include "com/Geom/AxeModel.h"
#include "platform/Drag.h"
#include "platform/View.h"

#include <QColor>
#include <QList>

class Clock;
class TextField;
class Shape;

// A point of a graduated line: its mark, its name above the line ("label1" + name), its
// abscissa below ("label2" + name) and, when movable, a touch disc.
class AxePoint : public View {
    Q_OBJECT
public:
    using View::View;
    QString nom;                 // the name given, without the "point" prefix
    QString valeur;              // abscissa: a decimal text with a point, or a/b
    QColor colorPoint;
    bool nomVisible = false;
    bool abscisseVisible = false;
    View* label1 = nullptr;
    View* label2 = nullptr;
    Shape* disc = nullptr;       // movable points only
};

// A graduated line on a rounded backdrop, with named points; a movable point is dragged along
// the line and settles on the nearest graduation or midpoint. The view is never scaled: its
// texts keep 35 of its units on every screen.
class Axe : public View {
    Q_OBJECT
public:
    Axe(Clock& clock, double width, double height, const QColor& backgroundColour, double thickness,
        const QColor& axisColour, bool isDemiDroite);

    // The least height that keeps a fraction written under the line on the backdrop.
    static double fractionHeight();

    void setGraduations(int nb, const QString& first, double step);
    AxePoint* addPoint(const QString& abscissa, const QString& name, const QColor& colour, bool nameVisible,
                       bool abscissaVisible);
    void addMobilePoint(const QString& abscissa, const QString& name, const QColor& colour, bool nameVisible,
                        bool abscissaVisible);
    void setMobilePoint(const QString& name);
    AxePoint* idPoint(const QString& name) const;

    void removePoint(const QString& name);
    void removeAllPoints();
    void afficheAbscissePoint(const QString& name);
    void cacheAbscissePoint(const QString& name);
    void afficheNomPoint(const QString& name);
    void cacheNomPoint(const QString& name);
    void changeColorPoint(const QString& name, const QColor& colour);
    void changeNomPoint(const QString& name, const QString& newName);
    void setImmobilePoint(const QString& name);

    QList<AxePoint*> arrayPoints;
    QList<View*> arrayLabel1, arrayLabel2;
    const axe::Graduations& graduations() const { return grad_; }
    double lineY() const { return height_ / 2; }
    bool isEasing() const { return easeFrame_ != 0; }
    bool isDragging() const { return drag_.active(); }

private:
    void drawAxe();
    static TextField* metEnForme(TextField* field, const QColor& colour);
    View* textBlock(const QString& name, const QString& text, const QColor& colour);
    QList<AxePoint*> pointsNamed(const QString& name) const;
    // The points' name (label1) or abscissa (label2) shown or hidden, the labels laid again.
    void showLabel(const QString& name, View* AxePoint::*label, bool on);
    void replacePoint(const QString& name, const QString& newName, QColor colour);
    void pressPoint(AxePoint* p);
    void releasePoint(AxePoint* p);
    void stopEasing();
    void layLabels();

    Clock& clock_;
    double width_, height_, epaisseur_;
    QColor colorBackGround_, colorAxe_;
    bool isDemiDroite_;
    axe::Graduations grad_;
    Shape* still_ = nullptr;  // backdrop, line, arrowhead and ticks: drawn once
    View* labels_ = nullptr;
    std::vector<View*> gradLabels_;  // index for index with the long ticks
    Drag drag_;
    quint64 easeFrame_ = 0;
    QPointer<AxePoint> easing_;
    double easeTarget_ = 0;
    double topZ_ = 0;  // the last point added or pressed stands over the others
};
