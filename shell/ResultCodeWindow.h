#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

class ScenePrincipale;
class View;

// The text a result code carries: "22;NOM;prénom;Ex.NN;count;settings;score".
QString resultCodeText(const QString& nom, const QString& prenom, const QString& idExo, double nbQuestions,
                       const QVariantList& options, double score);

// The window that shows the result code over the end panel.
class ResultCodeWindow : public QObject {
    Q_OBJECT
public:
    explicit ResultCodeWindow(ScenePrincipale& scene);

    void openQR();

    QPointer<View> codeQR;

private:
    ScenePrincipale& scene;
};
