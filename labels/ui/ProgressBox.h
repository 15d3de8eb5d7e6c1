#pragma once

#include <QDialog>

class QLabel;

namespace zimbrel {

// The modal box "Imprimindo" that tells how far an output run has got, with
// the "Cancelar" button that stops it after the page under way.
class ProgressBox : public QDialog {
    Q_OBJECT

public:
    explicit ProgressBox(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    bool isCancelled() const { return m_cancelled; }

public Q_SLOTS:
    // The close box and Escape cancel too.
    void reject() override;

private:
    QLabel* m_message = nullptr;
    bool m_cancelled = false;
};

} // namespace zimbrel
