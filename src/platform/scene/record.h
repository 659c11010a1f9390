#pragma once

// Inside a plain struct, lists the members that content may set, so that the struct can be a field of a
// component, alone or in a list:
//   struct Gear {
//     float ratio = 1;
//     ZAV_RECORD(ratio)
//   };
#define ZAV_RECORD(...) \
  static void DescribeRecord(auto type) { ZAV_FOR_EACH(ZAV_ONE_FIELD, __VA_ARGS__) }

#define ZAV_ONE_FIELD(member) type.Field(#member, &decltype(type)::Owner::member);

// Applies a macro to each of up to 80 arguments.
#define ZAV_FOR_EACH(macro, ...) __VA_OPT__(ZAV_RESCAN(ZAV_EACH(macro, __VA_ARGS__)))
#define ZAV_EACH(macro, first, ...) \
  macro(first) __VA_OPT__(ZAV_EACH_AGAIN ZAV_PARENTHESES(macro, __VA_ARGS__))
#define ZAV_EACH_AGAIN() ZAV_EACH
#define ZAV_PARENTHESES ()
#define ZAV_RESCAN(...) ZAV_RESCAN2(ZAV_RESCAN2(ZAV_RESCAN2(ZAV_RESCAN2(__VA_ARGS__))))
#define ZAV_RESCAN2(...) ZAV_RESCAN1(ZAV_RESCAN1(ZAV_RESCAN1(ZAV_RESCAN1(__VA_ARGS__))))
#define ZAV_RESCAN1(...) ZAV_RESCAN0(ZAV_RESCAN0(ZAV_RESCAN0(ZAV_RESCAN0(__VA_ARGS__))))
#define ZAV_RESCAN0(...) __VA_ARGS__
