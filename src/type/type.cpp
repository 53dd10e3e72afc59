#include "type/type.h"

#include "type/type_manager.h"

namespace vorx {

void
Type::collect(type::TypeData* data)
{
  data->tm()->garbage_collect(data);
}

}  // namespace vorx
