#include "tools/tools.h"

#include "tools/private/chartmenu.h"
#include "tools/private/designpointdialog.h"
#include "tools/private/keptcurve.h"
#include "tools/private/keyshelp.h"
#include "tools/private/saveprint.h"
#include "tools/private/tuninghistory.h"
#include "tools/private/typevaluesdialog.h"
#include "tools/private/viewactions.h"

void installTools(TForm1 &form)
{
    // each a key of its own and an entry in the chart's menu, made last, which lists them all
    addViewActions(form);
    addSaveAndPrint(form);
    addKeepAction(form);
    addDesignPointAction(form);
    addTypeValuesAction(form);
    addUndoActions(form);
    addHelpAction(form);
    addChartMenu(form);
}
