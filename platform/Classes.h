// String lists.
#pragma once
#include "platform/Components.h"

#include <functional>
#include <string>
#include <vector>

// An ordered list of 8-bit texts; controls hand out their own kinds that keep the widget in step.
class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual std::string Get(int Index) const = 0;
    virtual void Put(int Index, const std::string &S) = 0;
    virtual void Insert(int Index, const std::string &S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;

    int Add(const std::string &S)
    {
        Insert(Count(), S);
        return Count() - 1;
    }
    std::string Strings(int Index) const { return Get(Index); }
    std::string operator[](int Index) const { return Get(Index); }
    // First index of the text, compared without regard to case; -1 when absent.
    int IndexOf(const std::string &S) const;
    // The lines joined, each ended by CR LF; SetText splits on CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string &Value);
    void Assign(const TStrings &Source);
    void AddStrings(const TStrings &Source);
    std::vector<std::string> ToVector() const;

protected:
    static void CheckIndex(int Index, int Count, bool AllowEnd);
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> Init) : FItems(Init) {}
    int Count() const override { return static_cast<int>(FItems.size()); }
    std::string Get(int Index) const override;
    void Put(int Index, const std::string &S) override;
    void Insert(int Index, const std::string &S) override;
    void Delete(int Index) override;
    void Clear() override;
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> FItems;
};
