// Date serials: the conversions both ways, month lengths, weekdays, the day
// grid and the entries of the name lists. No host calls here.
#include <vxcalendar.h>

#include <cstring>

namespace vx {

int32_t date_serial(int32_t day, int32_t month, int32_t year) {
  // The year counted from March: January and February belong to the year before.
  int32_t m = month - 2, y = year;
  if (m < 1) {
    m += 12;
    y -= 1;
  }
  int32_t s = y * 1461 / 4 + m * 367 / 12 + day - 693945;
  return s - (3 * (y / 100) + 3) / 4 + 15;
}

void serial_date(int32_t serial, int16_t* day, int16_t* month, int16_t* year) {
  if (serial < kFirstSerial) serial = kFirstSerial;
  if (serial > kLastSerial) serial = kLastSerial;
  // Months from the start of year 0, estimated in 64 bits (4800 months make
  // 146097 days); the estimate is the date's month or the one before.
  const int64_t q = (int64_t{4800} * serial + int64_t{3330940800}) / 146097;
  int32_t y = static_cast<int32_t>(q / 12);
  int32_t m = static_cast<int32_t>(q - int64_t{12} * y) + 1;
  int32_t next_m = m == 12 ? 1 : m + 1;
  int32_t next_y = m == 12 ? y + 1 : y;
  const int32_t d2 = serial - date_serial(0, next_m, next_y);
  if (d2 > 0) {
    m = next_m;
    y = next_y;
  }
  *day = static_cast<int16_t>(serial - date_serial(0, m, y));
  *month = static_cast<int16_t>(m);
  *year = static_cast<int16_t>(y);
}

int16_t days_in_month(int32_t month, int32_t year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2: {
      const int16_t y = static_cast<int16_t>(year);
      return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 29 : 28;
    }
    default:
      return 31;
  }
}

int16_t day_of_week(int32_t day, int32_t month, int32_t year) {
  int32_t r = (date_serial(day, month, year) + 53689) % 7;
  if (r < 0) r += 7;
  return static_cast<int16_t>(r + 1);
}

DayGrid day_grid(int16_t month, int16_t year, int16_t dayFirst) {
  int first = day_of_week(1, month, year) - dayFirst;
  if (first < 1) first += 7;
  return DayGrid{static_cast<int16_t>(first), static_cast<int16_t>(first + days_in_month(month, year) - 1)};
}

int16_t day_name_entry(int c, int16_t dayFirst) {
  int n = c + dayFirst;
  if (n > 7) n -= 7;
  return static_cast<int16_t>(n);
}

void list_entry(const char* text, int n, char* buffer) {
  buffer[0] = 0;
  if (!text) return;
  size_t len = std::strlen(text);
  if (len > kListEntryMax - 1) len = kListEntryMax - 1;
  int counter = 0;
  size_t out = 0;
  for (size_t i = 0; i < len && counter <= n; ++i) {
    const char c = text[i];
    if (c == ',' || c == ';') {
      ++counter;
    } else if (counter + 1 == n) {
      buffer[out++] = c;
      buffer[out] = 0;
    }
  }
}

}  // namespace vx
