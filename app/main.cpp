#include <QApplication>

#include "app/application_identity.h"
#include "app/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kw::SetApplicationIdentity();
  kw::TForm1 form;
  form.show();
  return QApplication::exec();
}
