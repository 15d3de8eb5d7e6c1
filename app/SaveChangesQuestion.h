#pragma once

class QWidget;

namespace zimbrel {

enum class SaveChangesAnswer { Save, Discard, Cancel };

// Asks "Gravar as alterações da criança em edição?" before the window closes
// on a pending change: Sim saves, Não discards, Cancelar, Esc and the box's
// close button keep the window open.
SaveChangesAnswer askToSaveChanges(QWidget* parent);

} // namespace zimbrel
