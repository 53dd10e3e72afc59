; Quantified terms that no assertion holds take their value from the model.
; EXPECT: sat
; EXPECT: (
; EXPECT: ((forall ((x (_ BitVec 4))) (bvult x c)) false)
; EXPECT: ((exists ((x (_ BitVec 4))) (= (bvmul x x) c)) false)
; EXPECT: ((forall ((x (_ BitVec 4))) (exists ((y (_ BitVec 4))) (= (bvadd x y) c))) true)
; EXPECT: )
(set-logic BV)
(set-option :produce-models true)
(declare-const c (_ BitVec 4))
(assert (= c #b0101))
(check-sat)
(get-value ((forall ((x (_ BitVec 4))) (bvult x c)) (exists ((x (_ BitVec 4))) (= (bvmul x x) c)) (forall ((x (_ BitVec 4))) (exists ((y (_ BitVec 4))) (= (bvadd x y) c)))))
