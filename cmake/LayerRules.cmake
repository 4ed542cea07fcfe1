# Which folders each folder may include from, besides itself: the README's
# layers, model <- link; model <- controls <- frame <- dialogs <- app, with
# link used by dialogs and app and res holding the templates frame builds
# from. cmake/CheckLayers.cmake holds every include to this table, and
# tonvel_layer and tonvel_test refuse a folder that has no row here.
set(tonvel_layers model link controls res frame dialogs app)
set(sees_model "")
set(sees_link model)
set(sees_controls model)
set(sees_res "")
set(sees_frame controls model res)
set(sees_dialogs frame controls link model res)
set(sees_app dialogs frame controls link model res)

# A test folder sees its layer and what its layer sees, plus tests/support,
# and from the link up tests/fake (the simulated processor, built on the link).
set(sees_tests/support model controls)
set(sees_tests/fake link model tests/support)
foreach(layer IN LISTS tonvel_layers)
  set(sees_tests/${layer} ${layer} ${sees_${layer}} tests/support)
  if(layer STREQUAL "link" OR "link" IN_LIST sees_${layer})
    list(APPEND sees_tests/${layer} tests/fake)
  endif()
endforeach()
# The dialogs are tested in the forms that open them.
list(APPEND sees_tests/dialogs app tests/app)

# Every folder with a row: the ones the check reads.
set(tonvel_ruled_folders ${tonvel_layers})
foreach(layer IN LISTS tonvel_layers)
  list(APPEND tonvel_ruled_folders tests/${layer})
endforeach()
list(APPEND tonvel_ruled_folders tests/support tests/fake)
