#pragma once

#include "labels/load/TemplateFaultHandler.h"

class QWidget;

namespace zimbrel {

// Asks the user about a template fault in the modal box "Erro lendo a
// matriz": "&Ignorar" (the default), "Cancelar" (also Escape and the close
// box) and "Ignorar &tudo".
class TemplateFaultDialog : public TemplateFaultHandler {
public:
    explicit TemplateFaultDialog(QWidget* parent = nullptr);

    Answer askAboutFault(const QString& fault) override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace zimbrel
