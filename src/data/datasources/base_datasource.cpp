#include "data/datasources/base_datasource.h"

#include "core/errors/app_exception.h"

std::exception_ptr BaseDataSource::mapDioError(const http::Failure &failure) const
{
    return AppException::fromDioException(failure);
}
