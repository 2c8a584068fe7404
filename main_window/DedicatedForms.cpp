// The dedicated form classes the menu can open: one line per built class, as
//   {"TVlanStaticForm", NewDedicatedForm<TVlanStaticForm>,
//    HoldDedicatedForm<TVlanStaticForm, &VlanStaticForm>},
// with a null Hold for a form the command holds only locally. A command whose class is not
// listed keeps its menu item disabled.
#include "main_window/MenuFamilies.h"

const TDedicatedFormClass DedicatedFormClasses[] = {
    {nullptr, nullptr, nullptr},
};
