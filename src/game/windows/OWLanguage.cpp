#include "game/windows/OWLanguage.h"

#include <string>

#include "game/util/SConfig.h"
#include "game/GameHost.h"

void OWLanguage::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iListBox", iListBox);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWLanguage::Init() {
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
  if (!iListBox) return;
  const auto& list = SConfig::list_language;
  rt::Array names = rt::makeArray({});
  size_t selected = list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    names->push(list[i][SConfig::LANG_NAME]);
    if (selected == list.size() && list[i][SConfig::LANG_ID] == SConfig::language()) selected = i;
  }
  if (list.empty()) return;
  if (selected == list.size()) selected = 0;  // a language not in the list: the first entry
  iListBox->SetCurrentElement(names->get(selected), names);
  iListBox->prCurrentInd(static_cast<int>(selected));  // two languages may share a display name
}

void OWLanguage::ChangeLanguage() {
  const auto& list = SConfig::list_language;
  const int index = iListBox ? iListBox->prCurrentInd() : -1;
  const std::string former = SConfig::language();
  if (index >= 0 && static_cast<size_t>(index) < list.size()) SConfig::language(list[index][SConfig::LANG_ID]);
  if (SConfig::language() == former) {
    host_->Push(WindowIds::miLastWindow);
    return;
  }
  host_->Push(WindowIds::miMenu);
  host_->ReInit();
  host_->CloseAllWindows();
}

void OWLanguage::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) {
    prVisible(false);
    ChangeLanguage();
    host_->LanguageChanged(SConfig::language());
  } else if (Is(object, iNo)) {
    host_->Push(WindowIds::miLastWindow);
    prVisible(false);
  }
}
